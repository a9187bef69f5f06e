#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"

using namespace Platform;
using VelmoraTest::Harness;

namespace {

// Shoots a ray through the first touch on the frame it begins, as the game's tap handling does.
class Tapper : public Component {
public:
  std::vector<std::vector<std::string>> taps;  // names hit, per tap

protected:
  void Update() override {
    if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    const Vector2 p = Input::GetTouch(0).position;
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(Camera::main()->ScreenPointToRay(Vector3(p, 0.0f))))
      names.push_back(hit.collider->gameObject().Name());
    taps.push_back(names);
  }
};

// Writes the store every frame it is told to, and once more when the application quits.
class Saver : public Component {
public:
  int value = 0;

protected:
  void Update() override {
    if (value) Prefs::SetInt("Frame", value);
  }
  void OnApplicationQuit() override { Prefs::SetString("QuitNote", "written while quitting"); }
};

GameObject* MakeCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag(Camera::MainCameraTag);
  go->AddComponent<Camera>();
  go->transform().SetPosition({0, 10, -10});
  go->transform().LookAt({0, 0, 0});
  return go;
}

GameObject* MakeBox(const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<BoxCollider>(Vector3(1.0f));
  return go;
}

}  // namespace

TEST(HarnessTest, TapWorldReachesTheObjectThroughTouchAndCamera) {
  Harness h;
  MakeCamera();
  GameObject* chair = MakeBox("chair", {2, 0, 1});
  MakeBox("table", {-3, 0, 2});
  auto* tapper = GameObject::Create("input")->AddComponent<Tapper>();
  h.Step(1);

  h.TapWorld(*chair);
  ASSERT_EQ(tapper->taps.size(), 1u);  // one tap, seen on the frame it began only
  EXPECT_EQ(tapper->taps[0], std::vector<std::string>{"chair"});
  EXPECT_EQ(Input::touchCount(), 1);   // the Ended touch is still listed on its frame
  h.Step(1);
  EXPECT_EQ(Input::touchCount(), 0);

  h.TapScreen({1, 1});  // a corner with nothing in it
  ASSERT_EQ(tapper->taps.size(), 2u);
  EXPECT_TRUE(tapper->taps[1].empty());
}

TEST(HarnessTest, TapWorldRefusesObjectsTheCameraCannotSee) {
  Harness h;
  MakeCamera();
  GameObject* behind = MakeBox("behind", {0, 12, -20});
  GameObject* aside = MakeBox("aside", {500, 0, 0});
  EXPECT_THROW(h.TapWorld(*behind), InvalidOperationException);
  EXPECT_THROW(h.TapWorld(*aside), InvalidOperationException);
}

TEST(HarnessTest, StoreCommitsAtTheEndOfEveryFrameThatChangedItAndOnQuit) {
  Harness h;
  auto* saver = GameObject::Create("saver")->AddComponent<Saver>();
  saver->value = 7;
  h.Step(1);
  EXPECT_FALSE(Prefs::HasPendingChanges());
  saver->value = 0;
  h.Restart();  // quit: the quit note is written and committed before the store closes
  EXPECT_EQ(Prefs::GetInt("Frame"), 7);
  EXPECT_EQ(Prefs::GetString("QuitNote"), "written while quitting");
}

TEST(HarnessTest, SameSeedSameDraws) {
  std::vector<float> first, second;
  {
    Harness h(99);
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
  }
  {
    Harness h(99);
    for (int i = 0; i < 5; ++i) second.push_back(Random::value());
  }
  EXPECT_EQ(first, second);
}

// World taps: one Raycasted per touch that begins, with every collider along the ray, unless the touch
// lands on the interface layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"
#include "services/ScreenRaycaster.h"
#include "support/FrameFixture.h"

using namespace Platform;
using VelmoraPresenter::ScreenRaycaster;

namespace {

// Gives each test a small world seen by one camera and records every Raycasted event as a sorted
// list of collider names, next to the frame it arrived on, so a test can compare its whole tap
// history at once.
class ScreenRaycasterTest : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{"", 3, 1080, 1920});
    Engine::AddSystem(CreatePhysicsSystem());
    Engine::AddSystem(CreateUiSystem());
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(Camera::MainCameraTag);
    camera = cameraGo->AddComponent<Camera>();
    cameraGo->transform().SetPosition({0, 12, -12});
    cameraGo->transform().LookAt({0, 0, 0});

    // The box is 0.2 thick and centred at y -0.1, so its top face lies at y 0, the height the
    // floor taps aim at.
    ground = GameObject::Create("Ground")->AddComponent<BoxCollider>(Vector3(20, 0.2f, 20));
    ground->transform().SetPosition({0, -0.1f, 0});
    guest = GameObject::Create("Guest")->AddComponent<SphereCollider>();
    guest->transform().SetPosition({3, 0.5f, 2});

    raycaster = GameObject::Create("Raycaster")->AddComponent<ScreenRaycaster>();
    // Names are copied out as strings and sorted, so the expectations depend neither on the order
    // of the hits nor on how long the hit list lives.
    raycaster->Raycasted().Subscribe([this](const std::vector<RaycastHit>& hits) {
      std::vector<std::string> names;
      for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject().Name());
      std::sort(names.begin(), names.end());
      events.push_back(names);
      eventFrames.push_back(Time::frameCount());
    });
    Frames(1);
  }
  void TearDown() override { Engine::Shutdown(); }

  // Drops the depth that WorldToScreenPoint returns in z; a touch needs the pixel position only.
  Vector2 ScreenOf(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
  // Begin and end fall on separate frames, so the raycaster gets a full frame with the touch down,
  // and its events are recorded by the time this returns.
  void Tap(Vector2 at) {
    Input::BeginTouch(at);
    Frames(1);
    Input::EndTouch();
    Frames(1);
  }
  // Both anchors sit in the canvas's bottom left corner, so the anchored position counts from the
  // same origin as a touch position and the 200 x 200 panel covers `at`.
  Image* InterfaceImageAt(Vector2 at) {
    Canvas* canvas = UiObjects::CreateScreenCanvas("Hud");
    Image* image = UiObjects::CreateImage("Panel", canvas->transform(), {200, 200});
    image->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    image->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    return image;
  }

  Camera* camera = nullptr;
  BoxCollider* ground = nullptr;
  SphereCollider* guest = nullptr;
  ScreenRaycaster* raycaster = nullptr;
  std::vector<std::vector<std::string>> events;
  std::vector<std::int64_t> eventFrames;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ScreenRaycasterTest, ATapOnTheFloorRaisesTheGroundHit) {
  Tap(ScreenOf({-4, 0, -3}));
  EXPECT_EQ(events, (std::vector<Names>{{"Ground"}}));
}

TEST_F(ScreenRaycasterTest, ATapOnAGuestListsEveryColliderAlongTheRay) {
  // The ray from (0, 12, -12) through the guest's centre goes on to meet the floor near (3.1, 0,
  // 2.6), well within its 20 x 20 extent, hence two names.
  Tap(ScreenOf({3, 0.5f, 2}));
  EXPECT_EQ(events, (std::vector<Names>{{"Ground", "Guest"}}));
}

TEST_F(ScreenRaycasterTest, ATapAtTheSkyRaisesAnEmptyArray) {
  // The camera looks 45 degrees down, so even this ray near the top edge falls by about 15
  // degrees. It reaches floor height near z 32, past the floor's edge at z 10. One event without
  // names is expected, which is not the same as no event.
  Tap({540, 1915});
  EXPECT_EQ(events, (std::vector<Names>{Names{}}));
}

TEST_F(ScreenRaycasterTest, HoldingAFingerRaisesExactlyOnceOnTheFrameItBegan) {
  Input::BeginTouch(ScreenOf({3, 0.5f, 2}));
  Frames(1);
  // Read before any further step, so it is still the number of the frame on which the touch began.
  const std::int64_t began = Time::frameCount();
  Frames(30);
  // Dragging from the guest to the floor must not count as a new tap.
  Input::MoveTouch(ScreenOf({-4, 0, -3}));
  Frames(5);
  Input::EndTouch();
  Frames(3);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(eventFrames[0], began);
}

TEST_F(ScreenRaycasterTest, ASecondFingerWhileTheFirstIsDownIsIgnored) {
  Input::BeginTouch(ScreenOf({-4, 0, -3}), 0);
  Frames(1);
  // Finger 1 lands on the guest while finger 0 still rests on the floor; a \"Guest\" entry in the
  // events would mean it had been served.
  Input::BeginTouch(ScreenOf({3, 0.5f, 2}), 1);
  Frames(2);
  Input::EndTouch(1);
  Input::EndTouch(0);
  Frames(2);
  EXPECT_EQ(events, (std::vector<Names>{{"Ground"}}));
}

TEST_F(ScreenRaycasterTest, ATouchOnTheInterfaceLayerRaisesNothingWhateverLiesBehind) {
  const Vector2 onGuest = ScreenOf({3, 0.5f, 2});
  InterfaceImageAt(onGuest);
  Tap(onGuest);
  EXPECT_TRUE(events.empty());
  // Beside the panel the floor takes the tap again.
  Tap(onGuest + Vector2(300, 0));
  // The count covers both taps: none from the covered one, one from the tap 300 pixels aside,
  // which is more than the panel's whole width.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ScreenRaycasterTest, OnlyTheInterfaceLayerBlocks) {
  const Vector2 onGuest = ScreenOf({3, 0.5f, 2});
  Image* panel = InterfaceImageAt(onGuest);
  // The panel still covers the guest; only its layer changes, so the layer alone decides whether
  // it blocks.
  panel->gameObject().SetLayer("Default");
  Tap(onGuest);
  EXPECT_EQ(events, (std::vector<Names>{{"Ground", "Guest"}}));
}

TEST_F(ScreenRaycasterTest, AHiddenInterfaceElementDoesNotBlock) {
  const Vector2 onGuest = ScreenOf({3, 0.5f, 2});
  Image* panel = InterfaceImageAt(onGuest);
  panel->gameObject().SetActive(false);
  Tap(onGuest);
  // The object is switched back on before the image component is switched off, so the second tap
  // tests the component's own switch alone.
  panel->gameObject().SetActive(true);
  panel->SetEnabled(false);
  Tap(onGuest);
  EXPECT_EQ(events, (std::vector<Names>{{"Ground", "Guest"}, {"Ground", "Guest"}}));
}

TEST_F(ScreenRaycasterTest, SwitchedOffCollidersAreNotHit) {
  // Only the collider is disabled; the ray passes through the guest's place and still reports the
  // floor behind it.
  guest->SetEnabled(false);
  Tap(ScreenOf({3, 0.5f, 2}));
  EXPECT_EQ(events, (std::vector<Names>{{"Ground"}}));
}

TEST_F(ScreenRaycasterTest, AListenerMayRunItsOwnRayQueryWithoutSpoilingTheOthers) {
  std::vector<std::size_t> seenByLast;
  raycaster->Raycasted().Subscribe([](const std::vector<RaycastHit>&) {
    Physics::RaycastAll(Ray({100, 100, 100}, {0, 1, 0}));  // hits nothing, reuses the physics result
  });
  // Subscribed after the listener that runs its own query, so it would count 0 instead of 2 if
  // that query's empty result replaced the hits being handed out.
  raycaster->Raycasted().Subscribe([&](const std::vector<RaycastHit>& hits) { seenByLast.push_back(hits.size()); });
  Tap(ScreenOf({3, 0.5f, 2}));
  EXPECT_EQ(seenByLast, (std::vector<std::size_t>{2}));
}

TEST_F(ScreenRaycasterTest, ACameraMadeAfterTheRaycasterServesItsTaps) {
  Destroy(&camera->gameObject());
  Frames(1);
  GameObject* late = GameObject::Create("Late Camera");
  // The fixture's pointer must follow the new camera, because ScreenOf projects through it. This
  // camera carries no main camera tag, yet the tap is expected to be served.
  camera = late->AddComponent<Camera>();
  late->transform().SetPosition({0, 12, -12});
  late->transform().LookAt({0, 0, 0});
  Tap(ScreenOf({-4, 0, -3}));
  EXPECT_EQ(events, (std::vector<Names>{{"Ground"}}));
}

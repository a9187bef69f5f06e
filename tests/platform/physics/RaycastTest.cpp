// Ray queries against colliders in a scene: every collider along the ray, and only live ones.
#include <algorithm>
#include <set>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace Platform;
using PhysicsTest::PhysicsFixture;

namespace {

// A set of names drops order and repeats, so tests using it check only which objects were hit.
std::set<std::string> HitNames(const std::vector<RaycastHit>& hits) {
  std::set<std::string> names;
  for (const RaycastHit& h : hits) names.insert(h.collider->gameObject().Name());
  return names;
}

class RaycastTest : public PhysicsFixture {
protected:
  // A row of shapes along +z, one beside the row, and a trigger volume in the row.
  void SetUp() override {
    // The base call comes first because it starts the engine in which the objects below are made.
    PhysicsFixture::SetUp();
    box = Make<BoxCollider>("box", {0, 0, 5}, Vector3(1, 1, 1));
    sphere = Make<SphereCollider>("sphere", {0, 0, 10}, 0.5f);
    capsule = Make<CapsuleCollider>("capsule", {0, 0, 15}, 0.5f, 2.0f);
    trigger = Make<BoxCollider>("trigger", {0, 0, 20}, Vector3(2, 2, 2));
    trigger->isTrigger = true;
    // Spans x from 2.5 to 3.5, so a ray along x = 0 passes it by although it sits level with the
    // other ball.
    beside = Make<SphereCollider>("beside", {3, 0, 10}, 0.5f);
  }
  const Ray along{Vector3(0, 0, 0), Vector3(0, 0, 1)};
  BoxCollider* box = nullptr;
  SphereCollider* sphere = nullptr;
  CapsuleCollider* capsule = nullptr;
  BoxCollider* trigger = nullptr;
  SphereCollider* beside = nullptr;
};

TEST_F(RaycastTest, ReturnsEveryColliderAlongTheRayWithItsEntryPoint) {
  const auto& hits = Physics::RaycastAll(along);
  EXPECT_EQ(HitNames(hits), (std::set<std::string>{"box", "sphere", "capsule", "trigger"}));
  for (const RaycastHit& h : hits) {
    // The entry point is the centre less half the depth: 5 - 0.5 for the box, 10 - 0.5 for the
    // ball, 15 - 0.5 for the capsule, 20 - 1 for the trigger. The ray starts at the origin and
    // runs along +z, so distance and z are the same number.
    const float expected = h.collider == box ? 4.5f : h.collider == sphere ? 9.5f : h.collider == capsule ? 14.5f : 19.0f;
    EXPECT_NEAR(h.distance, expected, 1e-4f) << h.collider->gameObject().Name();
    EXPECT_NEAR(h.point.z, expected, 1e-4f);
    EXPECT_NEAR(h.normal.z, -1.0f, 1e-4f);
  }
}

TEST_F(RaycastTest, MaxDistanceCutsTheRay) {
  // The limit of 12 falls between the ball's entry at 9.5 and the capsule's at 14.5.
  EXPECT_EQ(HitNames(Physics::RaycastAll(along, 12.0f)), (std::set<std::string>{"box", "sphere"}));
}

TEST_F(RaycastTest, NearestHitIsTheFirstAlongTheRay) {
  RaycastHit hit;
  // Looking back from z = 30, the trigger's far face at z = 21 comes first, 9 away. The nearest
  // object is thus the last one made in the row, so an answer in order of creation would fail.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 30}, {0, 0, -1}), hit));
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

TEST_F(RaycastTest, SkipsDisabledInactiveDestroyedAndIgnoredColliders) {
  struct Case {
    const char* name;
    std::function<void()> hide;
    std::function<void()> show;
    const char* hidden;
  };
  // Each row hides one collider and then brings it back, so the rows do not depend on one another.
  const Case cases[] = {
      {"collider switched off", [&] { box->SetEnabled(false); }, [&] { box->SetEnabled(true); }, "box"},
      {"object deactivated", [&] { sphere->gameObject().SetActive(false); },
       [&] { sphere->gameObject().SetActive(true); }, "sphere"},
      {"parent deactivated",
       [&] {
         // This local is gone when the row's show step runs, which therefore reaches the parent
         // through the capsule.
         GameObject* parent = GameObject::Create("parent");
         capsule->transform().SetParent(&parent->transform());
         parent->SetActive(false);
       },
       [&] { capsule->transform().parent()->gameObject().SetActive(true); }, "capsule"},
      {"Ignore Raycast layer", [&] { trigger->gameObject().SetLayer("Ignore Raycast"); },
       [&] { trigger->gameObject().SetLayer("Default"); }, "trigger"},
  };
  for (const Case& c : cases) {
    c.hide();
    // No frame is stepped between the change and the query, so a ray must notice both hiding and
    // showing at once.
    EXPECT_EQ(HitNames(Physics::RaycastAll(along)).count(c.hidden), 0u) << c.name;
    c.show();
    EXPECT_EQ(HitNames(Physics::RaycastAll(along)).count(c.hidden), 1u) << c.name;
  }
}

TEST_F(RaycastTest, ADestroyedColliderIsGoneAtOnceAndStaysGone) {
  Destroy(&sphere->gameObject());
  EXPECT_EQ(HitNames(Physics::RaycastAll(along)).count("sphere"), 0u);  // same frame
  Frames(1);
  EXPECT_EQ(HitNames(Physics::RaycastAll(along)), (std::set<std::string>{"box", "capsule", "trigger"}));
  // Five were made and one destroyed; the one beside the row still counts, though no ray here hits
  // it.
  EXPECT_EQ(Physics::colliderCount(), 4);
}

TEST_F(RaycastTest, ShapesFollowTheirObjectsPlacement) {
  // Moved off the ray, then turned and scaled back onto it through a parent.
  box->transform().SetPosition({5, 0, 5});
  EXPECT_EQ(HitNames(Physics::RaycastAll(along)).count("box"), 0u);
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({0, 0, 5});
  parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
  // Scale applies before the turn, so the 4 stretches the box along its own z and leaves the
  // offset of -1 along x as it is.
  parent->transform().SetLocalScale({1, 1, 4});
  box->transform().SetParent(&parent->transform(), false);
  box->transform().SetLocalPosition({-1, 0, 0});  // the parent turns local -x onto world +z: at z = 6
  // The box's local z (scaled 4) now lies along world x: it is 4 wide in x and 1 deep in z.
  RaycastHit hit;
  ASSERT_TRUE(box->Raycast(along, hit, Physics::Infinity));
  // The centre is at z = 6 and the box is 1 deep, so its near face is at 5.5.
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  // Half of the width of 4 is 2, so a ray at x = 1.9 hits and one at 2.1 misses.
  EXPECT_TRUE(box->Raycast(Ray({1.9f, 0, 0}, {0, 0, 1}), hit, Physics::Infinity));
  EXPECT_FALSE(box->Raycast(Ray({2.1f, 0, 0}, {0, 0, 1}), hit, Physics::Infinity));
}

TEST_F(RaycastTest, ScaleSizesEachShape) {
  sphere->transform().SetLocalScale({1, 3, 1});  // the largest scale sizes a ball
  capsule->transform().SetLocalScale({2, 1, 1}); // radius 1; height 2 with radius 1 is a ball
  RaycastHit hit;
  // Asks the collider itself, since a scene query along this ray would meet the box first.
  ASSERT_TRUE(sphere->Raycast(along, hit, Physics::Infinity));
  // Radius 0.5 times 3 is 1.5, and 10 - 1.5 is 8.5. The 3 is on y but the ray runs along z, so the
  // scale widens the ball in every direction.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
  ASSERT_TRUE(capsule->Raycast(Ray({0, 10, 15}, {0, -1, 0}), hit, Physics::Infinity));
  // The top is at y = 1, so a ray from y = 10 travels 9.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  capsule->transform().SetLocalScale({1, 3, 1});  // height 6 with radius 0.5
  ASSERT_TRUE(capsule->Raycast(Ray({0, 10, 15}, {0, -1, 0}), hit, Physics::Infinity));
  // Half of the height of 6 puts the top at y = 3, leaving 7.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

}  // namespace

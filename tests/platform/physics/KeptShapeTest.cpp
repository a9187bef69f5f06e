// A collider keeps its world shape while nothing it is made from changes: after any change to the
// object's placement, a parent's placement or the shape's own values, the kept shape and bounds are
// those worked out afresh, and a trigger volume that grows or follows its parent finds what it now
// reaches.
#include <algorithm>
#include <functional>
#include <string>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

using namespace Platform;
using PhysicsTest::PhysicsFixture;

namespace {

// Exact equality, with no tolerance: a kept value has to match the fresh one to the last bit, so
// even a rounding difference is reported.
void ExpectSame(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_EQ(a.x, b.x) << what;
  EXPECT_EQ(a.y, b.y) << what;
  EXPECT_EQ(a.z, b.z) << what;
}

// Works the shape out anew with WorldShape and holds KeptWorldShape against it, then does the same
// for the bounds. The ASSERT on the kind leaves only this helper, so the calling test goes on to
// its next check.
void ExpectKeptIsFresh(const Collider& collider, const std::string& what) {
  const Geometry::Shape fresh = collider.WorldShape();
  const Geometry::Shape& kept = collider.KeptWorldShape();
  // Comes before the switch because fields can only be compared when both shapes are of the same
  // kind.
  ASSERT_EQ(kept.kind, fresh.kind) << what;
  switch (fresh.kind) {
    case Geometry::ShapeKind::Box:
      ExpectSame(kept.box.center, fresh.box.center, what);
      ExpectSame(kept.box.halfExtents, fresh.box.halfExtents, what);
      for (int i = 0; i < 3; ++i) ExpectSame(kept.box.axes[i], fresh.box.axes[i], what);
      break;
    case Geometry::ShapeKind::Sphere:
      ExpectSame(kept.sphere.center, fresh.sphere.center, what);
      EXPECT_EQ(kept.sphere.radius, fresh.sphere.radius) << what;
      break;
    case Geometry::ShapeKind::Capsule:
      ExpectSame(kept.capsule.a, fresh.capsule.a, what);
      ExpectSame(kept.capsule.b, fresh.capsule.b, what);
      EXPECT_EQ(kept.capsule.radius, fresh.capsule.radius) << what;
      break;
  }
  // The bounds are checked against those of the fresh shape, so a collider that renews its shape
  // but leaves its bounds behind fails here.
  Vector3 min, max, freshMin, freshMax;
  collider.GetWorldBounds(min, max);
  Geometry::ShapeBounds(fresh, freshMin, freshMax);
  ExpectSame(min, freshMin, what);
  ExpectSame(max, freshMax, what);
}

// Takes a copy and sorts it: these tests ask which messages came and how often, not in what order.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

class KeptShapeTest : public PhysicsFixture {};

// Runs a table of changes over one box, one ball and one capsule that share a parent, checking all
// three after each row.
TEST_F(KeptShapeTest, EveryChangeItIsMadeFromGivesTheFreshShape) {
  GameObject* parent = GameObject::Create("table");
  auto* box = Make<BoxCollider>("box", {1, 0, 0}, Vector3(1, 2, 3));
  auto* sphere = Make<SphereCollider>("ball", {0, 1, 0}, 0.5f);
  auto* capsule = Make<CapsuleCollider>("guest", {0, 0, 2}, 0.3f, 1.8f);
  // The casts give the braced list a single element type; three different pointer types would not
  // compile.
  for (Collider* c : {static_cast<Collider*>(box), static_cast<Collider*>(sphere), static_cast<Collider*>(capsule)}) {
    c->transform().SetParent(&parent->transform(), false);
  }
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Rows build on each other and nothing is undone, so their order matters: the capsule turns its
  // direction with height 4 and the parent's scale of 1.5 already in force, and the parent rows
  // work only while the last row has not yet taken the colliders off it.
  const Change changes[] = {
      {"nothing", [] {}},
      {"own move", [&] { box->transform().SetLocalPosition({2, 0, 1}); sphere->transform().SetLocalPosition({0, 3, 0}); capsule->transform().SetLocalPosition({1, 1, 1}); }},
      {"own turn", [&] { for (Collider* c : {static_cast<Collider*>(box), static_cast<Collider*>(sphere), static_cast<Collider*>(capsule)}) c->transform().SetLocalEulerAngles({0, 40, 10}); }},
      {"own scale", [&] { for (Collider* c : {static_cast<Collider*>(box), static_cast<Collider*>(sphere), static_cast<Collider*>(capsule)}) c->transform().SetLocalScale({2, 1, 0.5f}); }},
      {"parent move", [&] { parent->transform().SetPosition({5, 0, -3}); }},
      {"parent turn", [&] { parent->transform().SetEulerAngles({0, 90, 0}); }},
      {"parent scale", [&] { parent->transform().SetLocalScale({1.5f, 1.5f, 1.5f}); }},
      {"centers", [&] { box->center = {0, 1, 0}; sphere->center = {1, 0, 0}; capsule->center = {0, 0, 1}; }},
      {"sizes", [&] { box->size = {4, 1, 1}; sphere->radius = 2.0f; capsule->radius = 0.6f; }},
      {"capsule height", [&] { capsule->height = 4.0f; }},
      {"capsule direction", [&] { capsule->direction = 2; }},
      {"off the parent", [&] { for (Collider* c : {static_cast<Collider*>(box), static_cast<Collider*>(sphere), static_cast<Collider*>(capsule)}) c->transform().SetParent(nullptr, true); }},
  };
  for (const Change& change : changes) {
    // Asking for the box's shape just before the change makes sure there is a kept one that could
    // go stale.
    ExpectKeptIsFresh(*box, "before " + std::string(change.what));
    change.apply();
    // A whole engine step lies between the change and the checks, so they speak for the state
    // after a frame.
    Frames(1);
    ExpectKeptIsFresh(*box, change.what);
    ExpectKeptIsFresh(*sphere, change.what);
    ExpectKeptIsFresh(*capsule, change.what);
  }
}

// The zone starts out spanning x from -0.5 to 0.5, while the dish spans 2.75 to 3.25, so they are
// apart at first.
TEST_F(KeptShapeTest, AStillVolumeFindsWhatItReachesAfterGrowingOrFollowingItsParent) {
  GameObject* table = GameObject::Create("table");
  auto* zone = Make<BoxCollider>("zone", {0, 0, 0}, Vector3(1, 1, 1));
  zone->isTrigger = true;
  zone->transform().SetParent(&table->transform(), false);
  Make<SphereCollider>("dish", {3, 0, 0}, 0.25f);
  // Quiet frames first, so that the later enter comes from the growth and not from the zone's
  // first appearance.
  Frames(2);
  EXPECT_TRUE(Take().empty());

  zone->size = {6, 1, 1};  // now reaches x = 3
  Frames(1);
  // Take also empties the journal, so the exit check below sees the messages of its own frame
  // alone.
  EXPECT_EQ(Sorted(Take()), (std::vector<std::string>{"dish.Enter:zone", "zone.Enter:dish"}));
  table->transform().SetPosition({0, 0, 10});  // the zone goes with its table
  Frames(1);
  EXPECT_EQ(Sorted(Take()), (std::vector<std::string>{"dish.Exit:zone", "zone.Exit:dish"}));
}

}  // namespace

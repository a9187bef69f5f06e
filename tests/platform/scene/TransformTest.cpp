/*
 * Checks how local and world placement follow from each other along a parent chain, and that the
 * kept world placement never goes stale. The first tests compare positions worked out by hand,
 * then cover parenting rules, child order and look-at. The later ones read placements first, so
 * that kept values exist, change something above or beside them, and compare again, either with a
 * product of the local values or with hand-worked points. The last one uses revision numbers to
 * tell a rebuild from a set that changed nothing.
 */
#include <glm/gtc/epsilon.hpp>

#include "SceneTestSupport.h"
#include "platform/core/Exceptions.h"

using namespace Platform;
using SceneTest::EngineFixture;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
  // Each component may differ by up to eps on its own; this is not a distance.
  if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

}  // namespace

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
  Transform& parent = GameObject::Create("parent")->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Yaw(90));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent)->transform();
  child.SetLocalPosition({0, 0, 1});

  // Yaw of +90° turns +Z into +X; scale 2 doubles the offset.
  EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(parent.InverseTransformPoint(child.position()), {0, 0, 1}));

  // The way back divides by the scale: 4 above the parent becomes 2 locally, and the yaw leaves Y
  // alone.
  child.SetPosition({10, 4, 0});
  EXPECT_TRUE(Near(child.localPosition(), {0, 2, 0}));
  EXPECT_TRUE(Near(child.position(), {10, 4, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessTold) {
  Transform& parent = GameObject::Create("parent")->transform();
  parent.SetPosition({5, 0, 0});
  parent.SetRotation(Yaw(90));
  parent.SetLocalScale({2, 1, 1});

  Transform& kept = GameObject::Create("kept")->transform();
  kept.SetPosition({1, 2, 3});
  kept.SetRotation(Yaw(30));
  kept.SetParent(&parent);
  EXPECT_TRUE(Near(kept.position(), {1, 2, 3}));
  // For unit quaternions a dot product of 1 means the same rotation, so the parent's yaw of 90°
  // has been taken out of the local one.
  EXPECT_NEAR(glm::dot(kept.rotation(), Yaw(30)), 1.0f, 1e-5f);

  Transform& local = GameObject::Create("local")->transform();
  local.SetPosition({1, 2, 3});
  local.SetParent(&parent, false);
  EXPECT_TRUE(Near(local.localPosition(), {1, 2, 3}));
  // The local numbers stay and the world place moves: (1, 2, 3) scales to (2, 2, 3), the yaw makes
  // it (3, 2, -2), and the parent's position gives (8, 2, -2).
  EXPECT_TRUE(Near(local.position(), parent.TransformPoint({1, 2, 3})));

  kept.SetParent(nullptr);
  EXPECT_TRUE(Near(kept.position(), {1, 2, 3}));
  EXPECT_TRUE(Near(kept.localPosition(), {1, 2, 3}));
}

TEST_F(TransformTest, ParentingIntoItsOwnTreeIsRefused) {
  Transform& a = GameObject::Create("a")->transform();
  Transform& b = GameObject::Create("b", &a)->transform();
  // A parent taken from the object's own tree would close a loop, and walks up to the root would
  // not end. The refusal must also leave both links as they were.
  EXPECT_THROW(a.SetParent(&b), InvalidOperationException);
  EXPECT_THROW(a.SetParent(&a), InvalidOperationException);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, ChildrenKeepOrderAndCanBeFound) {
  Transform& root = GameObject::Create("root")->transform();
  Transform& first = GameObject::Create("first", &root)->transform();
  Transform& second = GameObject::Create("second", &root)->transform();
  ASSERT_EQ(root.childCount(), 2);
  EXPECT_EQ(root.GetChild(0), &first);
  EXPECT_EQ(root.GetChild(1), &second);
  EXPECT_EQ(second.GetSiblingIndex(), 1);
  EXPECT_EQ(root.Find("second"), &second);
  EXPECT_EQ(root.Find("third"), nullptr);
  // Valid indices are 0 and 1; an index equal to the count already throws, while an unknown name
  // in Find gives null.
  EXPECT_THROW(root.GetChild(2), ArgumentOutOfRangeException);
  EXPECT_EQ(&second.root(), &root);
  EXPECT_TRUE(second.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(second));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
  Transform& t = GameObject::Create("eye")->transform();
  t.SetPosition({0, 0, 0});
  // Covers straight ahead, a quarter turn, directly behind, a diagonal and straight up. The last
  // runs along the Y axis, where a Y up vector gives no sideways direction. Each turn starts from
  // the one before, which must not affect the result.
  const Vector3 targets[] = {{0, 0, 5}, {3, 0, 0}, {0, 0, -2}, {1, 1, 1}, {0, 5, 0}};
  for (Vector3 target : targets) {
    t.LookAt(target);
    EXPECT_TRUE(Near(t.forward(), glm::normalize(target))) << target.x << "," << target.y << "," << target.z;
  }
}

// The world placement is kept between queries; every way a placement can change must reach the
// objects below it, however deep, and only those.
namespace {

struct Chain {
  Transform* a;  // root
  Transform* b;
  Transform* c;
  Transform* d;  // deepest
};

// Worked out, b stands at (1, 0, 1), c at the same point turned by 90°, and d at (3, 0, 1), since
// the yaw turns its offset of 2 on Z into 2 on X.
Chain MakeChain() {
  Chain chain{};
  chain.a = &GameObject::Create("a")->transform();
  chain.b = &GameObject::Create("b", chain.a)->transform();
  chain.c = &GameObject::Create("c", chain.b)->transform();
  chain.d = &GameObject::Create("d", chain.c)->transform();
  chain.a->SetPosition({1, 0, 0});
  chain.b->SetLocalPosition({0, 0, 1});
  chain.c->SetLocalRotation(Yaw(90));
  chain.d->SetLocalPosition({0, 0, 2});
  return chain;
}

// The world placement of t recomputed from its local values alone, the long way round.
Matrix4 WorldFromLocals(const Transform& t) {
  Matrix4 m(1.0f);
  for (const Transform* p = &t; p; p = p->parent()) {
    Matrix4 local = glm::translate(Matrix4(1.0f), p->localPosition()) * glm::mat4_cast(p->localRotation());
    // Each level is translation, then rotation, then scale, multiplied from the left while walking
    // up, so the root's matrix ends up outermost and acts on a point last.
    m = glm::scale(local, p->localScale()) * m;
  }
  return m;
}

::testing::AssertionResult MatchesLocals(const Transform& t) {
  const Matrix4 expected = WorldFromLocals(t);
  const Matrix4 kept = t.localToWorldMatrix();
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      if (std::abs(expected[col][row] - kept[col][row]) > 1e-4f)
        return ::testing::AssertionFailure() << t.name() << " [" << col << "][" << row << "] " << kept[col][row]
                                             << " vs " << expected[col][row];
  // Rotation is checked apart from the matrix, as the plain product of the local rotations with
  // scale left out.
  Quaternion q(1, 0, 0, 0);
  for (const Transform* p = &t; p; p = p->parent()) q = p->localRotation() * q;
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  if (std::abs(std::abs(glm::dot(q, t.rotation())) - 1.0f) > 1e-5f)
    return ::testing::AssertionFailure() << t.name() << " rotation differs";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(TransformTest, KeptWorldPlacementFollowsEveryKindOfChange) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they get at the
    // objects through the chain passed in.
    void (*change)(Chain&);
  };
  const Case cases[] = {
      {"root moved", [](Chain& c) { c.a->SetPosition({5, 1, -2}); }},
      {"root local move", [](Chain& c) { c.a->SetLocalPosition({-3, 0, 4}); }},
      {"root turned", [](Chain& c) { c.a->SetRotation(Yaw(45)); }},
      {"root local turn", [](Chain& c) { c.a->SetLocalRotation(Yaw(-30)); }},
      {"root euler turn", [](Chain& c) { c.a->SetLocalEulerAngles({10, 20, 30}); }},
      {"root world euler turn", [](Chain& c) { c.a->SetEulerAngles({0, 70, 0}); }},
      {"root scaled", [](Chain& c) { c.a->SetLocalScale({2, 3, 0.5f}); }},
      {"middle moved in world", [](Chain& c) { c.b->SetPosition({0, 7, 0}); }},
      {"middle scaled", [](Chain& c) { c.c->SetLocalScale({3, 3, 3}); }},
      {"middle looks at a point", [](Chain& c) { c.b->LookAt({10, 0, 10}); }},
      {"middle moved to the root", [](Chain& c) { c.c->SetParent(nullptr); }},
      {"middle moved to the root keeping locals", [](Chain& c) { c.c->SetParent(nullptr, false); }},
      {"deepest moved under the root keeping locals", [](Chain& c) { c.d->SetParent(c.a, false); }},
      {"middle moved under another tree", [](Chain& c) {
         Transform& other = GameObject::Create("other")->transform();
         other.SetPosition({0, 0, -9});
         other.SetRotation(Yaw(180));
         other.SetLocalScale({2, 2, 2});
         // The new parent is turned and scaled, so keeping locals really moves the branch: b's (0,
         // 0, 1) becomes (0, 0, -2) and lands at (0, 0, -11).
         c.b->SetParent(&other, false);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // A new chain for each case, so that no case starts from what another one changed.
    Chain chain = MakeChain();
    // Read everything first, so that every level holds a kept placement the change must replace.
    for (Transform* t : {chain.a, chain.b, chain.c, chain.d}) {
      (void)t->position();
      (void)t->worldToLocalMatrix();
      ASSERT_TRUE(MatchesLocals(*t));
    }
    test.change(chain);
    // All four are checked, not just those below the change, so a level that should have stayed
    // put is covered too.
    for (Transform* t : {chain.a, chain.b, chain.c, chain.d}) {
      EXPECT_TRUE(MatchesLocals(*t));
      // The round trip gives the point back only if both directions agree, so an inverse left over
      // from before the change would show.
      EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint({1, 2, 3})), {1, 2, 3}));
    }
  }
}

TEST_F(TransformTest, ChangesReachChildrenAddedAfterTheParentWasRead) {
  Transform& parent = GameObject::Create("parent")->transform();
  parent.SetPosition({0, 0, 5});
  (void)parent.position();
  Transform& child = GameObject::Create("child", &parent)->transform();
  child.SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(Near(child.position(), {1, 0, 5}));
  // A parent whose placement was read, then changed while the child's was stale, then read again.
  parent.SetPosition({0, 0, 6});
  (void)parent.position();
  // The parent is up to date here while the child has not been read since the move to Z = 6. This
  // second change must still reach the child.
  parent.SetRotation(Yaw(90));
  // The yaw turns the child's (1, 0, 0) into (0, 0, -1), and 6 - 1 = 5.
  EXPECT_TRUE(Near(child.position(), {0, 0, 5}));
  Transform& grandchild = GameObject::Create("grandchild", &child)->transform();
  (void)grandchild.position();
  parent.SetPosition({0, 0, 0});
  // The grandchild has no offset of its own, so it sits at the child's place, now (0, 0, -1); the
  // change has to pass through two levels.
  EXPECT_TRUE(Near(grandchild.position(), {0, 0, -1}));
}

TEST_F(TransformTest, ASiblingsChangeLeavesTheOtherChildAlone) {
  Transform& parent = GameObject::Create("parent")->transform();
  Transform& left = GameObject::Create("left", &parent)->transform();
  Transform& right = GameObject::Create("right", &parent)->transform();
  left.SetLocalPosition({-1, 0, 0});
  right.SetLocalPosition({1, 0, 0});
  (void)left.position();
  (void)right.position();
  left.SetLocalPosition({-4, 0, 0});
  EXPECT_TRUE(Near(left.position(), {-4, 0, 0}));
  // Had the left one's move leaked through the parent, this value would differ from the one read
  // before it.
  EXPECT_TRUE(Near(right.position(), {1, 0, 0}));
}

// Setting a value a transform already holds (the same input again) keeps the kept placement of it and its children (their
// revisions stay); a value that differs, even by a sign of zero, rebuilds them.
TEST_F(TransformTest, SettingTheSameValueKeepsThePlacementAndADifferentOneRebuildsIt) {
  Transform& parent = GameObject::Create("parent")->transform();
  Transform& child = GameObject::Create("child", &parent)->transform();
  parent.SetPosition({1, 2, 3});
  parent.SetRotation(Yaw(30));
  child.SetLocalPosition({0, 1, 0});
  struct Case {
    const char* what;
    void (*set)(Transform&);
    // Whether the revisions of the parent and of its child must both move; false demands that both
    // stay the same.
    bool changes;
  };
  // The order matters, as the cases share one parent and its state carries over: those that set
  // Yaw(30) again count as unchanged only while the rotation from the set-up still stands, so they
  // come before the cases that turn it.
  const Case cases[] = {
      {"same world position", [](Transform& t) { t.SetPosition(t.position()); }, false},
      {"same local position", [](Transform& t) { t.SetLocalPosition(t.localPosition()); }, false},
      {"the same rotation again", [](Transform& t) { t.SetRotation(Yaw(30)); }, false},
      {"the same local rotation again", [](Transform& t) { t.SetLocalRotation(Yaw(30)); }, false},
      {"same local scale", [](Transform& t) { t.SetLocalScale(t.localScale()); }, false},
      {"same position and rotation", [](Transform& t) { t.SetPositionAndRotation(t.position(), Yaw(30)); }, false},
      {"new position", [](Transform& t) { t.SetPosition(t.position() + Vector3(0, 0, 1)); }, true},
      {"new scale", [](Transform& t) { t.SetLocalScale({2, 2, 2}); }, true},
      {"new rotation alone of the two", [](Transform& t) { t.SetPositionAndRotation(t.position(), Yaw(-20)); }, true},
      {"new rotation", [](Transform& t) { t.SetRotation(Yaw(75)); }, true},
      {"negative zero", [](Transform& t) { t.SetLocalPosition({-0.0f, 0.0f, 0.0f}); t.SetLocalPosition({0.0f, 0.0f, 0.0f}); }, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::uint32_t parentBefore = parent.worldRevision();
    const std::uint32_t childBefore = child.worldRevision();
    // The setter is applied to the parent alone; the child's revision can move only because its
    // placement depends on the parent's.
    test.set(parent);
    EXPECT_EQ(parent.worldRevision() != parentBefore, test.changes);
    EXPECT_EQ(child.worldRevision() != childBefore, test.changes);
    // Holds whether or not a rebuild took place. With the starting values the child is at (1, 3,
    // 3), as the yaw does not move a point on the Y axis; after the new position and the scale of
    // 2 it is at (1, 4, 4).
    EXPECT_TRUE(Near(child.position(), parent.TransformPoint({0, 1, 0})));
  }
}

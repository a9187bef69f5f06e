#include <glm/gtc/epsilon.hpp>

#include "SceneTestSupport.h"
#include "platform/core/Exceptions.h"

using namespace Platform;
using SceneTest::EngineFixture;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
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
  EXPECT_NEAR(glm::dot(kept.rotation(), Yaw(30)), 1.0f, 1e-5f);

  Transform& local = GameObject::Create("local")->transform();
  local.SetPosition({1, 2, 3});
  local.SetParent(&parent, false);
  EXPECT_TRUE(Near(local.localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(local.position(), parent.TransformPoint({1, 2, 3})));

  kept.SetParent(nullptr);
  EXPECT_TRUE(Near(kept.position(), {1, 2, 3}));
  EXPECT_TRUE(Near(kept.localPosition(), {1, 2, 3}));
}

TEST_F(TransformTest, ParentingIntoItsOwnTreeIsRefused) {
  Transform& a = GameObject::Create("a")->transform();
  Transform& b = GameObject::Create("b", &a)->transform();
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
  EXPECT_THROW(root.GetChild(2), ArgumentOutOfRangeException);
  EXPECT_EQ(&second.root(), &root);
  EXPECT_TRUE(second.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(second));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
  Transform& t = GameObject::Create("eye")->transform();
  t.SetPosition({0, 0, 0});
  const Vector3 targets[] = {{0, 0, 5}, {3, 0, 0}, {0, 0, -2}, {1, 1, 1}, {0, 5, 0}};
  for (Vector3 target : targets) {
    t.LookAt(target);
    EXPECT_TRUE(Near(t.forward(), glm::normalize(target))) << target.x << "," << target.y << "," << target.z;
  }
}

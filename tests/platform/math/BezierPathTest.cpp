/*
 * Checks a closed path attached to a game object: the curve's shape comes from anchor points in
 * the object's own space, while the answers come back in world space. The tests therefore move,
 * turn and scale the object and compare points, directions and lengths before and after. Distances
 * run along the loop and wrap at its length. Objects need a running engine, so the fixture starts
 * one before each test and shuts it down afterwards.
 */
#include "platform/math/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Anchors of a circle in the floor plane, starting on +X and turning towards +Z. The first point
// is not repeated at the end, because the path closes itself.
std::vector<Vector3> Ring(float radius, int count) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
  }
  return points;
}

class BezierPathTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::Init(EngineConfig{}); }
  void TearDown() override { Engine::Shutdown(); }

  // Each call creates a new object, and the points go to the component's constructor. The
  // reference is good only while that object exists, so use it within the test, before TearDown.
  BezierPath& MakePath(std::vector<Vector3> points) {
    GameObject* object = GameObject::Create("Belt");
    return *object->AddComponent<BezierPath>(std::move(points));
  }
};

TEST_F(BezierPathTest, RotationLooksAlongTheBeltWithUpKeptUp) {
  BezierPath& path = MakePath(Ring(1.5f, 32));
  for (float d = 0.0f; d < path.Length(); d += 0.3f) {
    const Quaternion rotation = path.GetRotationAtDistance(d);
    // The rotation must turn local forward (+Z) into the direction of travel. The ring lies flat,
    // so up can stay exactly +Y; on a slope both could not hold at once.
    ExpectNear(rotation * Vector3(0, 0, 1), path.GetDirectionAtDistance(d), 1e-4f);
    ExpectNear(rotation * Vector3(0, 1, 0), Vector3(0, 1, 0), 1e-4f);
  }
  // Wrapping applies to rotations as well.
  const Quaternion a = path.GetRotationAtDistance(0.4f);
  const Quaternion b = path.GetRotationAtDistance(0.4f - 3.0f * path.Length());
  // q and −q are the same turn, so the absolute dot product is compared with 1 rather than the
  // components with each other.
  EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-4f);
}

TEST_F(BezierPathTest, PathFollowsItsObject) {
  BezierPath& path = MakePath({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
  const float length = path.Length();
  const Vector3 before = path.GetPointAtDistance(1.3f);
  const Vector3 closestBefore = path.GetClosestPointOnPath({0, 0, -3});

  // After a pure move, points shift by the offset and the length stays. The probe for the closest
  // point is shifted too, so the answer must shift by the same amount.
  path.transform().SetPosition({5, 1, -2});
  ExpectNear(path.GetPointAtDistance(1.3f), before + Vector3(5, 1, -2), 1e-4f);
  EXPECT_NEAR(path.Length(), length, 1e-4f);
  ExpectNear(path.GetClosestPointOnPath(Vector3(0, 0, -3) + Vector3(5, 1, -2)), closestBefore + Vector3(5, 1, -2), 1e-4f);

  path.transform().SetLocalScale({2, 2, 2});
  // Length is measured in world space, so doubling the scale doubles it. A length cached in local
  // space would fail here.
  EXPECT_NEAR(path.Length(), 2.0f * length, 1e-3f);

  // Scale goes back to 1 first, so the checks below see the turn alone.
  path.transform().SetLocalScale({1, 1, 1});
  path.transform().SetRotation(glm::angleAxis(kPi / 2.0f, Vector3(0, 1, 0)));
  // Turned a quarter about up: the first segment now runs along -Z from the object's position.
  const Vector3 start = path.GetPointAtDistance(0.0f);
  // The first anchor is the object's own origin, so turning the object does not move it.
  ExpectNear(start, Vector3(5, 1, -2), 1e-4f);
  const Vector3 direction = path.GetDirectionAtDistance(0.0f);
  // A loose bound: the start is a corner of the square, where the smoothed path need not point
  // straight along the segment.
  EXPECT_LT(direction.z, -0.5f);
}

TEST_F(BezierPathTest, NewPointsReplaceTheShape) {
  BezierPath& path = MakePath(Ring(1.0f, 16));
  const float small = path.Length();
  // Same number of points on purpose: a rebuild that looked only at the count would keep the old
  // length.
  path.SetPoints(Ring(2.0f, 16));
  EXPECT_NEAR(path.Length(), 2.0f * small, 1e-3f);
  path.SetPoints({});
  // With no points the length is 0, and wrapping by it must not divide by zero. Both queries then
  // answer with the object's position.
  EXPECT_EQ(path.Length(), 0.0f);
  path.transform().SetPosition({3, 0, 4});
  ExpectNear(path.GetPointAtDistance(10.0f), {3, 0, 4}, 1e-5f);
  ExpectNear(path.GetClosestPointOnPath({0, 0, 0}), {3, 0, 4}, 1e-5f);
}

TEST_F(BezierPathTest, BeltSlotsAtEvenDistancesSpreadAroundTheLoop) {
  // Four slots on a ring at L/4 steps sit a quarter turn apart, and a slot at 7.9 of 8 wraps forward.
  BezierPath& path = MakePath(Ring(8.0f / (2.0f * kPi), 32));
  const float length = path.Length();
  // Asserted because the angles and the wrapped slot below are worked out for this length.
  ASSERT_NEAR(length, 8.0f, 0.01f);
  for (int i = 0; i < 4; ++i) {
    const Vector3 slot = path.GetPointAtDistance(length / 4.0f * static_cast<float>(i));
    const float angle = std::atan2(slot.z, slot.x);
    const float expected = kPi / 2.0f * static_cast<float>(i);
    // atan2 gives −90° for the slot expected at 270°. The remainder brings the difference into
    // −π..π, so such full turns count as zero.
    EXPECT_NEAR(std::remainder(angle - expected, 2.0f * kPi), 0.0f, 2e-3f) << i;
  }
  // 7.9 + 0.25 = 8.15 wraps to 0.15. Wrapping in the caller and leaving it to the path must give
  // the same point.
  const float advanced = std::fmod(length - 0.1f + 0.25f, length);
  ExpectNear(path.GetPointAtDistance(length - 0.1f + 0.25f), path.GetPointAtDistance(advanced), 1e-4f);
  EXPECT_NEAR(advanced, 0.15f, 1e-3f);
}

}  // namespace
TEST_F(BezierPathTest, PointAndRotationTogetherMatchTheSeparateQueries) {
  // The belt asks for both at once every frame; they must be exactly what the two queries give, on
  // a turned, moved object, for distances inside, beyond and before the loop, and at a cusp where
  // anchors repeat (the direction then comes from the chord around the point).
  struct Shape {
    const char* what;
    std::vector<Vector3> points;
  };
  const Shape shapes[] = {
      {"rectangle", {{-4.5f, 0.9f, -3}, {4.5f, 0.9f, -3}, {4.5f, 0.9f, 3.5f}, {-4.5f, 0.9f, 3.5f}}},
      {"repeated anchor", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}},
      {"one point", {{1, 2, 3}}},
  };
  for (const Shape& shape : shapes) {
    // Adds the shape's name to each failure in this round, since the messages below print only the
    // distance.
    SCOPED_TRACE(shape.what);
    BezierPath& path = MakePath(shape.points);
    path.transform().SetPosition({3, 1, -2});
    path.transform().SetRotation(glm::angleAxis(0.7f, glm::normalize(Vector3(0.2f, 1, 0.1f))));
    const float length = path.Length();
    // The last distance, −2.5 lengths, lands half way round after wrapping. For the single point
    // the length is 0, so the list shrinks to small offsets on a path with nowhere to go.
    for (float d : {0.0f, 0.01f, 1.0f, 2.5f, length * 0.5f, length - 1e-3f, length, length + 3.0f, -0.5f, -length * 2.5f}) {
      Vector3 point(0.0f);
      Quaternion rotation(1, 0, 0, 0);
      path.GetPointAndRotationAtDistance(d, point, rotation);
      const Vector3 expectedPoint = path.GetPointAtDistance(d);
      const Quaternion expectedRotation = path.GetRotationAtDistance(d);
      // Exact equality, no tolerance: the combined call has to do the same arithmetic as the
      // single ones, not merely come close.
      EXPECT_EQ(point, expectedPoint) << d;
      EXPECT_EQ(rotation, expectedRotation) << d;
    }
  }
}

}  // namespace Platform

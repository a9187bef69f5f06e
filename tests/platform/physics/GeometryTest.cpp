// Exact ray and overlap tests of the collider shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/physics/Geometry.h"

using namespace Platform;
using namespace Platform::Geometry;

namespace {

// As a maximum distance it leaves the ray unlimited.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Half extents are measured from the center along the box's own axes, so {1, 1, 1} is a box 2
// wide. The default quaternion, given as w, x, y, z, is no rotation.
Shape BoxShape(Vector3 center, Vector3 half, Quaternion rotation = Quaternion(1, 0, 0, 0)) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.box.center = center;
  s.box.axes = glm::mat3_cast(rotation);
  s.box.halfExtents = half;
  return s;
}

Shape SphereShape(Vector3 center, float radius) {
  Shape s;
  s.kind = ShapeKind::Sphere;
  s.sphere = {center, radius};
  return s;
}

// a and b are the centers of the end balls, not the tips: from y = −1 to 1 with radius 0.5 the
// capsule spans y = −1.5 to 1.5.
Shape CapsuleShape(Vector3 a, Vector3 b, float radius) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.capsule = {a, b, radius};
  return s;
}

Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

// One ray against one shape. The directions are given with length 1, so distance is in world
// units.
struct RayCase {
  std::string name;
  Shape shape;
  Ray ray;
  float maxDistance;
  bool hit;
  float distance;  // when hit
  Vector3 normal;  // when hit
};

class RayShapeTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayShapeTest, EntryDistanceAndNormal) {
  const RayCase& c = GetParam();
  float distance = -1.0f;
  Vector3 normal(0.0f);
  // The hit flag is settled first, because distance and normal are compared only for a hit.
  ASSERT_EQ(RayShape(c.ray, c.shape, c.maxDistance, distance, normal), c.hit);
  if (!c.hit) return;
  EXPECT_NEAR(distance, c.distance, 1e-4f);
  EXPECT_NEAR(normal.x, c.normal.x, 1e-4f);
  EXPECT_NEAR(normal.y, c.normal.y, 1e-4f);
  EXPECT_NEAR(normal.z, c.normal.z, 1e-4f);
}

// Distance from the center of a square with half side 1 to its corner. Turned by 45 degrees at z =
// 5, its near edge is at z = 5 − 1.414 = 3.586 for x = 0, and the face recedes by one in z for
// each one in x, so a ray at x = 1.2 enters at 4.786.
const float kR2 = std::sqrt(2.0f);

// The table fixes these rules: a ray that starts inside a shape misses it, a ray that just grazes
// a ball hits it, and an entry beyond the maximum distance (4 against 3.9) is a miss. For the cap
// met from the side, y = 1.3 is 0.3 above the ball's center, so the entry lies √(0.25 − 0.09) =
// 0.4 before z = 5, and the normal is (0, 0.3, −0.4) / 0.5. Case names become part of the test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(
        RayCase{"BoxFront", BoxShape({0, 0, 5}, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}), kInf, true, 4, {0, 0, -1}},
        RayCase{"BoxFromAbove", BoxShape({0, 0, 0}, {2, 0.5f, 2}), Ray({1, 10, 1}, {0, -1, 0}), kInf, true, 9.5f, {0, 1, 0}},
        RayCase{"BoxBeside", BoxShape({0, 0, 5}, {1, 1, 1}), Ray({1.5f, 0, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"BoxBehind", BoxShape({0, 0, -5}, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"BoxBeyondMaxDistance", BoxShape({0, 0, 5}, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}), 3.9f, false, 0, {}},
        RayCase{"BoxOriginInside", BoxShape({0, 0, 0}, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}), kInf, false, 0, {}},
        // Turned 45 degrees about y, the box reaches sqrt(2) to the side: a ray at x = 1.2 meets the face
        // turned towards +x and -z.
        RayCase{"BoxTurnedReachesWider", BoxShape({0, 0, 5}, {1, 1, 1}, Yaw(45)), Ray({1.2f, 0, 0}, {0, 0, 1}), kInf, true,
                5 - kR2 + 1.2f, {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        // Turned 45 degrees about z, the corner region (0.9, 0.9) that the unturned box covers is empty.
        RayCase{"BoxTurnedMiss", BoxShape({0, 0, 5}, {1, 1, 1}, glm::angleAxis(glm::radians(45.0f), Vector3(0, 0, 1))),
                Ray({0.9f, 0.9f, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"BoxUnturnedCorner", BoxShape({0, 0, 5}, {1, 1, 1}), Ray({0.9f, 0.9f, 0}, {0, 0, 1}), kInf, true, 4, {0, 0, -1}},
        RayCase{"SphereFront", SphereShape({0, 0, 10}, 2), Ray({0, 0, 0}, {0, 0, 1}), kInf, true, 8, {0, 0, -1}},
        RayCase{"SphereGrazing", SphereShape({2, 0, 10}, 2), Ray({0, 0, 0}, {0, 0, 1}), kInf, true, 10, {-1, 0, 0}},
        RayCase{"SphereMiss", SphereShape({2.01f, 0, 10}, 2), Ray({0, 0, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"SphereOriginInside", SphereShape({0, 0, 0}, 2), Ray({0, 0, 0}, {1, 0, 0}), kInf, false, 0, {}},
        RayCase{"SphereBehind", SphereShape({0, 0, -10}, 2), Ray({0, 0, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"CapsuleSide", CapsuleShape({0, -1, 5}, {0, 1, 5}, 0.5f), Ray({0, 0, 0}, {0, 0, 1}), kInf, true, 4.5f, {0, 0, -1}},
        RayCase{"CapsuleTopCap", CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f), Ray({0, 10, 0}, {0, -1, 0}), kInf, true, 8.5f, {0, 1, 0}},
        // Along the cap region from the side: y = 1.3 is above the segment, so the ball at b decides.
        RayCase{"CapsuleCapFromSide", CapsuleShape({0, -1, 5}, {0, 1, 5}, 0.5f), Ray({0, 1.3f, 0}, {0, 0, 1}), kInf, true,
                5 - 0.4f, {0, 0.6f, -0.8f}},
        RayCase{"CapsuleAboveCap", CapsuleShape({0, -1, 5}, {0, 1, 5}, 0.5f), Ray({0, 1.6f, 0}, {0, 0, 1}), kInf, false, 0, {}},
        RayCase{"CapsuleOriginInside", CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f), Ray({0, 0.9f, 0}, {0, 1, 0}), kInf, false, 0, {}},
        RayCase{"CapsuleDegenerateIsBall", CapsuleShape({0, 0, 5}, {0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), kInf, true, 4, {0, 0, -1}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return info.param.name; });

// A pair of shapes with the expected answer, which must not depend on their order.
struct OverlapCase {
  std::string name;
  Shape a;
  Shape b;
  bool overlap;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// The pairs mix shape kinds, so asking both ways covers each mixed combination with either kind as
// the first argument.
TEST_P(OverlapTest, AgreesBothWays) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(Overlap(c.a, c.b), c.overlap);
  EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
}

// Touching counts as overlap. Many pairs sit close to the limit: the capsule beside the box edge
// is 0.3 · √2 ≈ 0.424 away, so radius 0.43 reaches and 0.42 does not. For the turned boxes, the
// reach along the diagonal is √2 + 1 ≈ 2.414; centers 2.3 · √2 ≈ 3.25 apart leave a gap, 1.6 · √2
// ≈ 2.26 do not. The crossed sticks each reach 0.1 · √2 ≈ 0.141 in y, together 0.283, less than
// the 0.3 between them.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OverlapTest,
    ::testing::Values(
        OverlapCase{"SpheresApart", SphereShape({0, 0, 0}, 1), SphereShape({2.01f, 0, 0}, 1), false},
        OverlapCase{"SpheresTouching", SphereShape({0, 0, 0}, 1), SphereShape({2, 0, 0}, 1), true},
        OverlapCase{"BoxSphereFaceApart", BoxShape({0, 0, 0}, {1, 1, 1}), SphereShape({1.6f, 0, 0}, 0.5f), false},
        OverlapCase{"BoxSphereFace", BoxShape({0, 0, 0}, {1, 1, 1}), SphereShape({1.4f, 0, 0}, 0.5f), true},
        // Near a corner the bounds overlap but the ball is sqrt(3) * 0.35 ≈ 0.61 away from the corner.
        OverlapCase{"BoxSphereCornerGap", BoxShape({0, 0, 0}, {1, 1, 1}), SphereShape({1.35f, 1.35f, 1.35f}, 0.5f), false},
        OverlapCase{"BoxSphereInside", BoxShape({0, 0, 0}, {3, 3, 3}), SphereShape({0, 0, 0}, 0.1f), true},
        OverlapCase{"BoxesApart", BoxShape({0, 0, 0}, {1, 1, 1}), BoxShape({2.1f, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"BoxesTouching", BoxShape({0, 0, 0}, {1, 1, 1}), BoxShape({2, 0, 0}, {1, 1, 1}), true},
        // A diamond beside a square: the bounds overlap, the boxes do not (separated on the diamond's axis).
        OverlapCase{"BoxesTurnedGap", BoxShape({0, 0, 0}, {1, 1, 1}), BoxShape({2.3f, 0, 2.3f}, {1, 1, 1}, Yaw(45)), false},
        OverlapCase{"BoxesTurnedHit", BoxShape({0, 0, 0}, {1, 1, 1}), BoxShape({1.6f, 0, 1.6f}, {1, 1, 1}, Yaw(45)), true},
        // Crossed sticks: separated only on an edge-edge axis.
        OverlapCase{"BoxesEdgeEdgeGap", BoxShape({0, 0, 0}, {2, 0.1f, 0.1f}, glm::angleAxis(glm::radians(45.0f), Vector3(1, 0, 0))),
                    BoxShape({0, 0.3f, 0}, {0.1f, 0.1f, 2}, glm::angleAxis(glm::radians(45.0f), Vector3(0, 0, 1))), false},
        OverlapCase{"CapsulesParallelApart", CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f), CapsuleShape({1.01f, -1, 0}, {1.01f, 1, 0}, 0.5f), false},
        OverlapCase{"CapsulesCrossed", CapsuleShape({-1, 0, 0}, {1, 0, 0}, 0.2f), CapsuleShape({0, 0.3f, -1}, {0, 0.3f, 1}, 0.2f), true},
        OverlapCase{"CapsulesEndToEnd", CapsuleShape({0, 0, 0}, {0, 1, 0}, 0.5f), CapsuleShape({0, 2.1f, 0}, {0, 3, 0}, 0.5f), false},
        OverlapCase{"CapsuleSphereSide", CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f), SphereShape({0.9f, 0.5f, 0}, 0.5f), true},
        OverlapCase{"CapsuleSphereAboveEnd", CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f), SphereShape({0.7f, 1.7f, 0}, 0.4f), false},
        OverlapCase{"BoxCapsuleThrough", BoxShape({0, 0, 0}, {0.5f, 0.5f, 0.5f}), CapsuleShape({-3, 0, 0}, {3, 0, 0}, 0.1f), true},
        OverlapCase{"BoxCapsuleNearEdge", BoxShape({0, 0, 0}, {1, 1, 1}), CapsuleShape({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.43f), true},
        OverlapCase{"BoxCapsuleEdgeGap", BoxShape({0, 0, 0}, {1, 1, 1}), CapsuleShape({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.42f), false},
        OverlapCase{"BoxCapsuleTurned", BoxShape({0, 0, 0}, {1, 1, 1}, Yaw(45)), CapsuleShape({1.5f, -2, 0}, {1.5f, 2, 0}, 0.1f), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

// The box-capsule test searches along the segment; compare it with dense sampling on random cases.
TEST(SegmentBoxDistance, MatchesDenseSampling) {
  // A fixed seed repeats the same cases on every run, so a reported case number can be looked up
  // again.
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> u(-3.0f, 3.0f);
  std::uniform_real_distribution<float> h(0.2f, 1.5f);
  for (int n = 0; n < 200; ++n) {
    OrientedBox box;
    box.center = {u(rng), u(rng), u(rng)};
    // mat3_cast gives a pure rotation only for a unit quaternion; without normalizing, the axes
    // would not be unit length and perpendicular.
    box.axes = glm::mat3_cast(glm::normalize(Quaternion(u(rng), u(rng), u(rng), u(rng))));
    box.halfExtents = {h(rng), h(rng), h(rng)};
    const Vector3 a(u(rng), u(rng), u(rng));
    const Vector3 b(u(rng), u(rng), u(rng));
    float sampled = std::numeric_limits<float>::infinity();
    // Includes both ends of the segment, where the closest point often lies.
    for (int i = 0; i <= 4000; ++i) {
      const Vector3 p = a + (b - a) * (static_cast<float>(i) / 4000.0f);
      const Vector3 d = p - ClosestPointOnBox(box, p);
      sampled = std::min(sampled, glm::dot(d, d));
    }
    const float computed = SegmentBoxDistanceSquared(a, b, box);
    // Every sample is a point of the segment, so the true minimum cannot be above the sampled one;
    // the margin only covers rounding.
    EXPECT_LE(computed, sampled + 1e-5f) << "case " << n;
    // The other direction is looser because samples can miss the closest point. A segment is at
    // most 6 · √3 ≈ 10.4 long, so samples are at most 0.0026 apart and one lies within 0.0013 of
    // the closest point, which bounds the error in distance. Roots are compared because that bound
    // holds for distances, not for squares.
    EXPECT_NEAR(std::sqrt(computed), std::sqrt(sampled), 2e-3f) << "case " << n;
  }
}

TEST(SegmentSegmentDistance, ParallelAndCrossing) {
  // Results are squared distances: parallel segments 1 apart give 1. The next three have a gap of
  // 2 and give 4: two on one line with a gap between their ends, two that cross at different
  // heights, and a segment shrunk to a point.
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1.0f, 1e-6f);
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}), 4.0f, 1e-6f);
  EXPECT_NEAR(SegmentSegmentDistanceSquared({-1, 0, 0}, {1, 0, 0}, {0, 2, -1}, {0, 2, 1}), 4.0f, 1e-6f);
  EXPECT_NEAR(SegmentSegmentDistanceSquared({0, 0, 0}, {0, 0, 0}, {0, 2, -1}, {0, 2, 1}), 4.0f, 1e-6f);
}

TEST(ShapeBounds, TurnedBoxCoversItsCorners) {
  const Shape s = BoxShape({1, 2, 3}, {1, 0.5f, 2}, Yaw(30));
  Vector3 mn, mx;
  ShapeBounds(s, mn, mx);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick the sign on each axis, which visits all eight corners; i = 5 gives
    // (1, −0.5, 2).
    const Vector3 local((i & 1) ? 1.0f : -1.0f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 2.0f : -2.0f);
    const Vector3 corner = s.box.center + s.box.axes * local;
    // Checks containment only, which bounds that are far too large would pass as well; the check
    // after the loop limits their size.
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(corner[k], mn[k] - 1e-5f);
      EXPECT_LE(corner[k], mx[k] + 1e-5f);
    }
  }
  // Tight: the turned box's x extent is cos30 * 1 + sin30 * 2.
  EXPECT_NEAR(mx.x - 1.0f, std::cos(glm::radians(30.0f)) + std::sin(glm::radians(30.0f)) * 2.0f, 1e-5f);
}

}  // namespace

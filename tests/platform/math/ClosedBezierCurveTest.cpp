/*
 * Checks the closed curve itself, without any game object: it runs smoothly through its anchors,
 * returns to the first, and is addressed by distance along it. Three kinds of query must agree
 * with each other: distance to point, distance to direction, and a free point to the nearest place
 * on the path. The tests use circles, where the right answers are known, a belt-shaped loop with
 * segments of unequal length, and degenerate inputs that must still give finite answers.
 */
#include "platform/math/ClosedBezierCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Starts on +X and turns towards +Z in the floor plane. The first anchor is not repeated, since
// the curve adds the closing segment itself.
std::vector<Vector3> Circle(float radius, int count) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
  }
  return points;
}

// A belt-like loop: a long rectangle of six anchors in the floor plane.
std::vector<Vector3> Belt() {
  // The middle anchors split the long sides, so neighbouring anchors are 3 apart along the sides
  // and 2 apart at the ends.
  return {{-3, 0, -1}, {0, 0, -1}, {3, 0, -1}, {3, 0, 1}, {0, 0, 1}, {-3, 0, 1}};
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(ClosedBezierCurve, PassesThroughEveryAnchorInOrder) {
  const std::vector<Vector3> anchors = Belt();
  const ClosedBezierCurve curve(anchors);
  // As many segments as anchors, because the last one leads back to the first.
  ASSERT_EQ(curve.SegmentCount(), 6);
  // Starts below zero so that the first anchor, at distance 0, passes the order check. Were that
  // anchor reported at the end of the loop instead, the next one would fail.
  float previous = -1.0f;
  for (const Vector3& anchor : anchors) {
    ExpectNear(curve.ClosestPoint(anchor), anchor, 1e-4f);
    const float along = curve.ClosestDistance(anchor);
    // Goes from anchor to distance and back to a point, so the two lookups are checked against
    // each other.
    ExpectNear(curve.PointAtDistance(along), anchor, 1e-3f);
    EXPECT_GT(along, previous) << "anchors must come in path order";
    previous = along;
  }
  ExpectNear(curve.PointAtDistance(0.0f), anchors[0], 1e-6f);
}

TEST(ClosedBezierCurve, ManyAnchorsOnACircleGiveItsCircumference) {
  const ClosedBezierCurve curve(Circle(2.0f, 24));
  // The circumference is 4π, about 12.57, and the tolerance a thousandth of it. The loop then
  // shows that the curve keeps to the circle between anchors too.
  EXPECT_NEAR(curve.Length(), 2.0f * kPi * 2.0f, 2.0f * kPi * 2.0f * 1e-3f);
  for (float d = 0.0f; d < curve.Length(); d += 0.37f) {
    EXPECT_NEAR(glm::length(curve.PointAtDistance(d)), 2.0f, 2e-3f) << d;
  }
}

TEST(ClosedBezierCurve, DistanceIsArcLength) {
  // Equal steps of distance must be equal steps along the curve, also on segments of unequal length.
  const ClosedBezierCurve curve(Belt());
  const float step = curve.Length() / 200.0f;
  for (int i = 0; i < 200; ++i) {
    const float d = step * static_cast<float>(i);
    // The straight chord is a little shorter than the arc it spans, most of all in the bends,
    // hence the two percent. Stepping by the raw curve parameter would fail, because equal
    // parameter steps cover more ground on the longer segments.
    const float chord = glm::length(curve.PointAtDistance(d + step) - curve.PointAtDistance(d));
    EXPECT_NEAR(chord, step, step * 0.02f) << "at " << d;
  }
}

struct WrapCase {
  float distance;
  float sameAs;  // as a share of the length
};

TEST(ClosedBezierCurve, DistancesWrapAroundBothWays) {
  const ClosedBezierCurve curve(Belt());
  const float length = curve.Length();
  // Worked out: 3 lengths + 1 is the same place as 1, and −2 lengths − 1.25 is the same place as
  // length − 1.25. The length itself and minus the length both mean the start.
  const WrapCase cases[] = {
      {length, 0.0f},           {length + 0.3f, 0.3f / length}, {3.0f * length + 1.0f, 1.0f / length},
      {-0.5f, 1.0f - 0.5f / length}, {-2.0f * length - 1.25f, 1.0f - 1.25f / length}, {-length, 0.0f},
  };
  for (const WrapCase& c : cases) {
    ExpectNear(curve.PointAtDistance(c.distance), curve.PointAtDistance(c.sameAs * length), 2e-3f);
    const float wrapped = curve.WrapDistance(c.distance);
    EXPECT_GE(wrapped, 0.0f) << c.distance;
    // Strictly below the length: the range is half open, so the start has one distance, 0, and not
    // two.
    EXPECT_LT(wrapped, length) << c.distance;
  }
}

TEST(ClosedBezierCurve, TinyNegativeDistanceStaysBelowTheLength) {
  const ClosedBezierCurve curve(Belt());
  // Adding the length, at least 16 here, to −1e-9 rounds to exactly the length, as floats of that
  // size are about 2e-6 apart. Plain wrapping would thus return a value outside the range.
  const float wrapped = curve.WrapDistance(-1e-9f);
  EXPECT_GE(wrapped, 0.0f);
  EXPECT_LT(wrapped, curve.Length());
}

TEST(ClosedBezierCurve, ClosestPointFromOutsideAndInside) {
  const ClosedBezierCurve curve(Circle(2.0f, 24));
  struct Case {
    Vector3 from;
    Vector3 expected;
  };
  const Case cases[] = {
      {{5.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
      {{0.5f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
      {{0.0f, 3.0f, -1.0f}, {0.0f, 0.0f, -2.0f}},   // above the plane: straight down onto the ring
      {{-1.0f, 0.0f, 1.0f}, {-std::sqrt(2.0f), 0.0f, std::sqrt(2.0f)}},
  };
  for (const Case& c : cases) ExpectNear(curve.ClosestPoint(c.from), c.expected, 5e-3f);
}

TEST(ClosedBezierCurve, ClosestDistanceLeadsBackToTheClosestPoint) {
  const ClosedBezierCurve curve(Belt());
  // Probes beside different sides of the belt, one of them also above its plane.
  const Vector3 probes[] = {{0.2f, 0.0f, -1.6f}, {3.8f, 0.5f, 0.1f}, {-2.0f, 0.0f, 1.4f}, {-3.5f, 0.0f, 0.0f}};
  for (const Vector3& probe : probes) {
    const Vector3 closest = curve.ClosestPoint(probe);
    ExpectNear(curve.PointAtDistance(curve.ClosestDistance(probe)), closest, 2e-3f);
    // No point of the path is nearer than the one found.
    const float best = glm::length(probe - closest);
    // A brute-force walk in steps of 0.01 guards against a search that settles on a nearby minimum
    // instead of the nearest point of all.
    for (float d = 0.0f; d < curve.Length(); d += 0.01f) {
      ASSERT_GE(glm::length(probe - curve.PointAtDistance(d)), best - 1e-3f) << "probe " << probe.x << "," << probe.z;
    }
  }
}

TEST(ClosedBezierCurve, DirectionFollowsTravel) {
  // Two anchors make a there-and-back straight path.
  const ClosedBezierCurve curve({{0, 0, 0}, {4, 0, 0}});
  // Four there and four back. Distance 4 is the turning point, and the direction flips between 1
  // and 6 although both lie on the same line.
  EXPECT_NEAR(curve.Length(), 8.0f, 1e-4f);
  ExpectNear(curve.PointAtDistance(4.0f), {4, 0, 0}, 1e-4f);
  ExpectNear(curve.DirectionAtDistance(1.0f), {1, 0, 0}, 1e-4f);
  ExpectNear(curve.DirectionAtDistance(6.0f), {-1, 0, 0}, 1e-4f);
}

TEST(ClosedBezierCurve, CounterClockwiseCircleDirectionIsTheTangent) {
  const ClosedBezierCurve curve(Circle(1.0f, 32));
  for (float d = 0.1f; d < curve.Length(); d += 0.5f) {
    const Vector3 p = curve.PointAtDistance(d);
    // The anchors run as (cos a, sin a) in x and z; the derivative (−sin a, cos a) is (−z, x). It
    // is normalised because the point lies only nearly at radius 1.
    const Vector3 tangent = glm::normalize(Vector3(-p.z, 0.0f, p.x));
    ExpectNear(curve.DirectionAtDistance(d), tangent, 5e-3f);
  }
}

TEST(ClosedBezierCurve, DegeneratePathsAnswerWithoutNaN) {
  // Without anchors the length is 0 and the answers are the origin. The tolerance of 0 demands
  // exact values, since nothing is computed here that could round.
  const ClosedBezierCurve empty(std::vector<Vector3>{});
  EXPECT_EQ(empty.Length(), 0.0f);
  ExpectNear(empty.PointAtDistance(3.0f), {0, 0, 0}, 0.0f);
  ExpectNear(empty.ClosestPoint({1, 2, 3}), {0, 0, 0}, 0.0f);

  const ClosedBezierCurve single({{1, 2, 3}});
  EXPECT_EQ(single.Length(), 0.0f);
  // With one anchor, any distance and any probe lead to that anchor.
  ExpectNear(single.PointAtDistance(-7.0f), {1, 2, 3}, 0.0f);
  ExpectNear(single.ClosestPoint({9, 9, 9}), {1, 2, 3}, 0.0f);
  EXPECT_EQ(single.ClosestDistance({9, 9, 9}), 0.0f);

  // Repeated anchors: zero-length segments must not break distance lookups or directions.
  const ClosedBezierCurve repeated({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
  EXPECT_GT(repeated.Length(), 0.0f);
  // Runs from before the start through two laps, so wrapping is covered as well.
  for (float d = -1.0f; d < 2.0f * repeated.Length(); d += 0.05f) {
    const Vector3 p = repeated.PointAtDistance(d);
    const Vector3 dir = repeated.DirectionAtDistance(d);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << d;
    // The direction must have unit length even at the doubled anchor, where the segment itself has
    // none to give and normalising a zero vector would yield NaN.
    ASSERT_NEAR(glm::length(dir), 1.0f, 1e-4f) << d;
  }
  // An infinite distance can't be wrapped; it counts as the start.
  EXPECT_EQ(repeated.PointAtDistance(std::numeric_limits<float>::infinity()), repeated.PointAtDistance(0.0f));
}

// A walker keeping its place on the distance table gets exactly the answer of the full search, for
// small steps, wraps, steps backwards, far jumps and hints that are stale or out of range; also on a
// path with zero-length segments, whose table repeats distances.
TEST(ClosedBezierCurve, SamplingFromAKeptPlaceMatchesTheFullSearch) {
  const ClosedBezierCurve belt(Belt());
  const ClosedBezierCurve repeated({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
  for (const ClosedBezierCurve* curve : {&belt, &repeated}) {
    const float length = curve->Length();
    struct Step {
      float distance;
      int hint;  // -2: keep the walker's own place
    };
    const Step steps[] = {{0.0f, -2},          {0.01f, -2},          {0.4f, -2},         {length - 0.001f, -2},
                          {0.002f, -2},        {length * 0.5f, -2},  {length * 0.25f, -2}, {-0.3f, -2},
                          {length * 0.7f, 0},  {length * 0.1f, 100000}, {length * 0.3f, -5}, {2.5f * length, -2}};
    // Minus one means no place known yet. The span carries over from step to step, so after a bad
    // hint the last row goes on from whatever place the call before it left.
    int span = -1;
    for (const Step& step : steps) {
      if (step.hint != -2) span = step.hint;
      Vector3 point, direction, expectedPoint, expectedDirection;
      curve->SampleAtDistance(step.distance, span, point, direction);
      // The overload without a span searches the whole table and serves as the reference. Equality
      // is exact: the kept place may save work but must not change one bit.
      curve->SampleAtDistance(step.distance, expectedPoint, expectedDirection);
      EXPECT_EQ(point, expectedPoint) << step.distance;
      EXPECT_EQ(direction, expectedDirection) << step.distance;
    }
    // A walk around the loop in belt-sized steps.
    span = -1;
    // Three laps, so the kept place has to pass from the end of the table back to its start more
    // than once.
    for (float d = 0.0f; d < 3.0f * length; d += 0.0167f) {
      Vector3 point, direction, expectedPoint, expectedDirection;
      curve->SampleAtDistance(d, span, point, direction);
      curve->SampleAtDistance(d, expectedPoint, expectedDirection);
      // Asserted, so the walk stops at the first mismatch instead of reporting thousands.
      ASSERT_EQ(point, expectedPoint) << d;
      ASSERT_EQ(direction, expectedDirection) << d;
    }
  }
}

TEST(ClosedBezierCurve, RebuildWithTheSameCountReplacesTheShape) {
  ClosedBezierCurve curve(Circle(1.0f, 16));
  const float small = curve.Length();
  // The count stays at 16, so anything kept from the first shape would still fit in size but be
  // wrong.
  curve.Build(Circle(3.0f, 16));
  EXPECT_NEAR(curve.Length(), 3.0f * small, 1e-3f);
  // The length alone could be right while the points are stale, so one point is checked against
  // the new radius too.
  EXPECT_NEAR(glm::length(curve.PointAtDistance(1.0f)), 3.0f, 1e-2f);
}

}  // namespace
}  // namespace Platform

/*
 * Checks how an animation curve turns a time into a value: cubic Hermite between two keys, the end
 * key's value outside them, and zero with no keys. A table of curves, times and expected values
 * drives one parameterized test, and the separate tests below it cover editing. They share one
 * rule: keys stay sorted by time with no two at the same time, since evaluation has to find the
 * span around a time.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Platform {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the table. The name is used twice: in the failure message and, with its spaces
// replaced, as the test's name.
struct CurveCase {
  std::string name;
  AnimationCurve curve;
  float time;
  float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheExpectedValue) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Two flat keys: the Hermite basis alone, s = 0.25 gives 3s² − 2s³ = 0.15625.
const AnimationCurve kFlat{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)};
// Matching slopes on a span of 2: exactly a straight line only if tangents are scaled by the span.
const AnimationCurve kSlopeOne{Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(2.0f, 2.0f, 1.0f, 1.0f)};
// Flat tangents with spans of 1 and 2. Halfway through a span both keys weigh one half, so time
// 0.5 gives 5 and time 2 gives (10 − 2) / 2 = 4.
const AnimationCurve kThreeKeys{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f), Keyframe(3.0f, -2.0f)};
// The infinite outgoing tangent marks a step: the value stays 1 until the next key's own time,
// then jumps to 5. Put into the Hermite formula, infinity would spoil the result.
const AnimationCurve kStep{Keyframe(0.0f, 1.0f, 0.0f, kInf), Keyframe(1.0f, 5.0f)};

// Two rows worked out. Linear with offset times: 1.25 is 0.75 of the way from 0.5 to 1.5, so 2 +
// 0.75 × 2 = 3.5. Scaled tangents at time 0.5: s is 0.25, the values give 2 × 0.15625 = 0.3125 and
// the slopes, times the span of 2, give 2 × (0.140625 − 0.046875) = 0.1875, in sum 0.5. Unscaled
// slopes would give 0.40625.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluation,
    ::testing::Values(
        CurveCase{"empty curve reads zero", AnimationCurve(), 0.5f, 0.0f},
        CurveCase{"empty curve reads zero far out", AnimationCurve(), -100.0f, 0.0f},
        CurveCase{"one key holds everywhere", AnimationCurve{Keyframe(0.3f, 7.0f)}, 12.0f, 7.0f},
        CurveCase{"one key holds before it", AnimationCurve{Keyframe(0.3f, 7.0f)}, -3.0f, 7.0f},
        CurveCase{"linear quarter", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 0.25f, 2.5f},
        CurveCase{"clamped before the first key", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), -1.0f, 0.0f},
        CurveCase{"clamped after the last key", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 2.0f, 10.0f},
        CurveCase{"linear with offset times", AnimationCurve::Linear(0.5f, 2.0f, 1.5f, 4.0f), 1.25f, 3.5f},
        CurveCase{"flat tangents quarter", kFlat, 0.25f, 0.15625f},
        CurveCase{"flat tangents half", kFlat, 0.5f, 0.5f},
        CurveCase{"tangents scale with the span", kSlopeOne, 0.5f, 0.5f},
        CurveCase{"tangents scale with the span, late", kSlopeOne, 1.5f, 1.5f},
        CurveCase{"interior key exactly", kThreeKeys, 1.0f, 10.0f},
        CurveCase{"second span midpoint", kThreeKeys, 2.0f, 4.0f},
        CurveCase{"first span midpoint", kThreeKeys, 0.5f, 5.0f},
        CurveCase{"infinite tangent holds the earlier value", kStep, 0.99f, 1.0f},
        CurveCase{"infinite tangent reaches the later key", kStep, 1.0f, 5.0f},
        CurveCase{"constant curve", AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 0.7f, 3.0f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) {
      // GoogleTest accepts only letters, digits and underscores here and refuses duplicates, so
      // row names must still differ once their other characters have become underscores.
      std::string name;
      // The cast matters where char is signed: isalnum is undefined for negative values other than
      // EOF.
      for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(AnimationCurve, HermiteOvershootsBetweenKeysWithSteepTangents) {
  // Designers rely on tangents shaping the curve, not only on the key values.
  const AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, 8.0f), Keyframe(1.0f, 1.0f, 8.0f, 0.0f)};
  // h10 = s³ − 2s² + s and h11 = s³ − s² at s = 0.25: 0.140625 and −0.046875.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f + 8.0f * 0.140625f + 8.0f * -0.046875f, 1e-5f);
}

TEST(AnimationCurve, KeysGivenOutOfOrderAreSorted) {
  const AnimationCurve curve{Keyframe(1.0f, 10.0f), Keyframe(0.0f, 0.0f), Keyframe(3.0f, -2.0f)};
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve[2].time, 3.0f);
  // Time 2 lies between the keys at 1 and 3, which are not neighbours in the list as given. The
  // right value shows that the evaluation uses the sorted order.
  EXPECT_NEAR(curve.Evaluate(2.0f), 4.0f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
  AnimationCurve curve;
  // AddKey returns the index where the key ended up. The key at 0 goes in front and pushes the
  // first one to index 1; adding 0.5 a second time overwrites the value and leaves the length at
  // 3.
  EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 5.0f), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[1].value, 3.0f);
  EXPECT_EQ(curve.Evaluate(0.5f), 3.0f);
  EXPECT_EQ(curve.Evaluate(-1.0f), 5.0f);
}

TEST(AnimationCurve, DuplicateTimesInTheListKeepTheLastKey) {
  const AnimationCurve curve{Keyframe(0.0f, 1.0f), Keyframe(0.0f, 2.0f), Keyframe(1.0f, 2.0f)};
  // Dropping one of the two keys at time 0 also avoids a span of zero length, which would mean
  // dividing by zero.
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
}

TEST(AnimationCurve, RemoveKeyOutOfRangeThrows) {
  AnimationCurve curve{Keyframe(0.0f, 1.0f)};
  // Index 1 equals the length, so it is the first one past the end.
  EXPECT_THROW(curve.RemoveKey(1), ArgumentOutOfRangeException);
  EXPECT_THROW(curve.RemoveKey(-1), ArgumentOutOfRangeException);
  // Removing the last key is allowed and leaves an empty curve, which reads zero.
  curve.RemoveKey(0);
  EXPECT_EQ(curve.length(), 0);
  EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
}

TEST(AnimationCurve, NotANumberTimeReadsTheFirstKey) {
  const AnimationCurve curve = AnimationCurve::Linear(0.0f, 4.0f, 1.0f, 8.0f);
  // NaN fails every ordered comparison, so it slips past ordinary checks against the first and
  // last time. It must still give a key's value, not NaN.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 4.0f);
}

}  // namespace
}  // namespace Platform

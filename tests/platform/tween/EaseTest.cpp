/*
 * Checks the easing curves and the punch shape as pure functions of progress, where 0 is the start
 * and 1 the end. Exact comparisons are used at the ends, because a tween must land precisely on
 * its target. Between them the tests sample the curves and use tolerances or inequalities. Failure
 * messages print the enum's number, which is its position in the enum and not in the arrays here.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/PunchShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Kept by hand: a curve missing from this list is not covered by the endpoint test.
const Ease kAll[] = {Ease::Linear,    Ease::InSine,   Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
                     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                     Ease::InBack,    Ease::OutBack,  Ease::InOutBack,  Ease::OutElastic, Ease::OutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : kAll) {
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << static_cast<int>(ease);
    // Progress outside the range is clamped to the nearer end, and NaN counts as the start.
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(EvaluateEase(ease, 7.0f), 1.0f) << static_cast<int>(ease);
    EXPECT_EQ(EvaluateEase(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << static_cast<int>(ease);
  }
}

TEST(Ease, CurvesThatDoNotOvershootRiseSteadily) {
  const Ease steady[] = {Ease::Linear, Ease::InSine,    Ease::OutSine,  Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};
  for (Ease ease : steady) {
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const float value = EvaluateEase(ease, static_cast<float>(i) / 100.0f);
      // Equal neighbours are accepted, so a curve may be flat for a step but may not fall.
      ASSERT_GE(value, previous) << static_cast<int>(ease) << " at " << i;
      ASSERT_LE(value, 1.0f) << static_cast<int>(ease) << " at " << i;
      previous = value;
    }
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutQuad at 0.75 is 1 - 2 *
  // 0.25 * 0.25 = 0.875.
  const Case cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease);
}

TEST(Ease, BackCurvesOvershoot) {
  float highest = 0.0f;
  float lowest = 0.0f;
  for (int i = 1; i < 100; ++i) {
    highest = std::max(highest, EvaluateEase(Ease::OutBack, static_cast<float>(i) / 100.0f));
    lowest = std::min(lowest, EvaluateEase(Ease::InBack, static_cast<float>(i) / 100.0f));
  }
  // Going past the target by more than 0.05 is required, so a plain curve would fail here.
  EXPECT_GT(highest, 1.05f);
  EXPECT_LT(lowest, -0.05f);
}

TEST(PunchShape, IsAtRestAtBothEndsForAnySettings) {
  // Zero and negative counts are included, as are elasticities outside 0 to 1: odd settings must
  // still end at rest.
  const int vibratos[] = {-3, 0, 1, 2, 10, 37};
  const float elasticities[] = {-1.0f, 0.0f, 0.5f, 1.0f, 4.0f};
  for (int vibrato : vibratos) {
    for (float elasticity : elasticities) {
      EXPECT_EQ(PunchShape::Evaluate(0.0f, vibrato, elasticity), 0.0f);
      EXPECT_EQ(PunchShape::Evaluate(1.0f, vibrato, elasticity), 0.0f);
      EXPECT_EQ(PunchShape::Evaluate(1.5f, vibrato, elasticity), 0.0f);
      // Just before the end the swing has almost died out.
      EXPECT_LT(std::fabs(PunchShape::Evaluate(0.999f, vibrato, elasticity)), 0.01f);
    }
  }
}

TEST(PunchShape, FirstSwingReachesTheFullPunch) {
  // Ten swings last 0.1 each, so the first peaks at 0.05; a single swing peaks at 0.5.
  EXPECT_NEAR(PunchShape::Evaluate(0.05f, 10, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(PunchShape::Evaluate(0.5f, 1, 1.0f), 1.0f, 1e-6f);
}

TEST(PunchShape, ElasticityDecidesHowFarItSwingsBack) {
  struct Case {
    int vibrato;
    float elasticity;
    float expectedLowest;  // the deepest swing to the far side, as a share of the punch
  };
  // With ten swings the second one (the first on the far side) has 0.9 of the amplitude.
  const Case cases[] = {{10, 1.0f, -0.9f}, {10, 0.5f, -0.45f}, {10, 0.0f, 0.0f}, {1, 1.0f, 0.0f}, {2, 1.0f, -0.5f}};
  // The expected depth is (1 - 1 / vibrato) * elasticity: 0.9 * 0.5 = 0.45 for ten swings at half
  // elasticity, and 0.5 for two at full. A single swing never reaches the far side, so its lowest
  // is 0.
  for (const Case& c : cases) {
    float lowest = 0.0f;
    for (int i = 0; i <= 10000; ++i) {
      lowest = std::min(lowest, PunchShape::Evaluate(static_cast<float>(i) / 10000.0f, c.vibrato, c.elasticity));
    }
    EXPECT_NEAR(lowest, c.expectedLowest, 1e-3f) << c.vibrato << " / " << c.elasticity;
  }
}

TEST(PunchShape, SwingsShrinkOverTime) {
  // Above the full punch of 1, so the first swing passes its comparison.
  float previousPeak = 2.0f;
  for (int swing = 0; swing < 10; ++swing) {
    // Samples the middle of each swing, from 0.05 for the first to 0.95 for the last. The absolute
    // value is needed because swings alternate sides.
    const float peak = std::fabs(PunchShape::Evaluate((static_cast<float>(swing) + 0.5f) / 10.0f, 10, 1.0f));
    EXPECT_LT(peak, previousPeak) << swing;
    previousPeak = peak;
  }
}

}  // namespace
}  // namespace Platform

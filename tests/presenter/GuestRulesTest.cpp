// The guests' rules that need no floor: range curves, the factory's draws and their order, the pay
// rate draw and the designer limit on its table, level progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "buyzone/BuyZonePresenter.h"
#include "platform/core/Random.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/GuestPayer.h"
#include "presenter/LevelProgress.h"
#include "presenter/RangeCurve.h"

namespace {

using Platform::AnimationCurve;
using VelmoraPresenter::GuestFactorySettings;
using VelmoraPresenter::GuestPayer;
using VelmoraPresenter::PayRateSetting;
using VelmoraPresenter::RangeCurve;

// Tests the rules that turn level progress and random numbers into guest demands, pay rates and
// waiting times. Most random cases share one method: seed the generator, draw the numbers by hand,
// seed it again and let the code draw the same ones. The expected answer then follows from those
// numbers, which also pins how many draws are made and in what order. Adding or swapping a draw in
// the tested code can therefore break a test even if the odds stay the same.
struct CurveCase {
  const char* name;
  RangeCurve curve;
  float time;
  float blend;
  float expected;
};

TEST(RangeCurve, EveryModeOverATableOfTimesAndBlends) {
  const AnimationCurve lower = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f);
  const AnimationCurve upper = AnimationCurve::Linear(0.0f, 10.0f, 1.0f, 20.0f);
  // At time 0.5 the lower curve reads 3 and the upper 15, so halfway between them is 9. The scale
  // applies to the blended value: at time 1 and blend 1 that is 20 * 0.5 = 10. The constants 1 and
  // 5 at blend 0.25 give 1 + 0.25 * 4 = 2.
  const CurveCase cases[] = {
      {"constant ignores time and blend", RangeCurve::FromConstant(7.0f), 0.3f, 0.0f, 7.0f},
      {"one curve, scaled", RangeCurve::FromCurve(upper, 2.0f), 0.5f, 0.0f, 30.0f},
      {"two curves at blend 0 is the lower", RangeCurve::FromCurves(lower, upper), 0.5f, 0.0f, 3.0f},
      {"two curves halfway", RangeCurve::FromCurves(lower, upper), 0.5f, 0.5f, 9.0f},
      {"two curves, scaled after the blend", RangeCurve::FromCurves(lower, upper, 0.5f), 1.0f, 1.0f, 10.0f},
      {"blend above 1 is clamped", RangeCurve::FromCurves(lower, upper), 0.0f, 3.0f, 10.0f},
      {"blend below 0 is clamped", RangeCurve::FromConstants(1.0f, 5.0f), 0.0f, -2.0f, 1.0f},
      {"two constants a quarter of the way", RangeCurve::FromConstants(1.0f, 5.0f), 0.9f, 0.25f, 2.0f},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time, c.blend), c.expected, 1e-5f) << c.name;
  // Without a blend: the upper end.
  EXPECT_NEAR(RangeCurve::FromCurves(lower, upper).Evaluate(0.5f), 15.0f, 1e-5f);
  EXPECT_NEAR(RangeCurve::FromConstants(1.0f, 5.0f).Evaluate(0.5f), 5.0f, 1e-5f);
}

// Fills just the fields these tests vary; the rest of the settings keep their defaults. The curves
// are taken by value and moved on, so a caller can pass temporaries.
GuestFactorySettings SettingsWith(RangeCurve vip, RangeCurve chair, RangeCurve food, RangeCurve timeout, float timeoutProgress) {
  GuestFactorySettings::Settings s;
  s.vipChanceByProgress = std::move(vip);
  s.requiredChairRateByProgress = std::move(chair);
  s.foodCountByProgress = std::move(food);
  s.guestTimeoutByProgress = std::move(timeout);
  s.requiredProgressForTimeout = timeoutProgress;
  return GuestFactorySettings(std::move(s));
}

// With the chance blended from 0 to 1 by the second draw, "first < second" is the answer: drawing the
// two in the other order would flip it.
TEST(GuestFactorySettings, VipAndChairGroupDrawTheComparedNumberFirstAndTheBlendSecond) {
  GuestFactorySettings settings = SettingsWith(RangeCurve::FromConstants(0.0f, 1.0f), RangeCurve::FromConstants(0.0f, 1.0f),
                                               RangeCurve::FromConstant(1.0f), RangeCurve::FromConstant(10.0f), 0.0f);
  // Without an offered group TryGetRequiredChair returns false whatever the draws, and the
  // comparison below would fail for seeds where r1 < r2.
  settings.AddMarkedChair(VelmoraPresenter::ChairGroup::Data("icon", {"a", "b"}));
  int vips = 0;
  int groups = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Platform::Random::InitState(seed);
    const float r1 = Platform::Random::value();
    const float r2 = Platform::Random::value();
    // Back to the same seed, so IsVip draws r1 and r2 again. The chair group gets its own reset
    // below for the same reason.
    Platform::Random::InitState(seed);
    const bool vip = settings.IsVip();
    EXPECT_EQ(vip, r1 < r2) << seed;
    vips += vip;

    Platform::Random::InitState(seed);
    VelmoraPresenter::ChairGroup::Data marker;
    const bool group = settings.TryGetRequiredChair(marker);
    EXPECT_EQ(group, r1 < r2) << seed;
    // The marker is filled exactly when a group is demanded; otherwise it stays without GUIDs.
    EXPECT_EQ(marker.GUIDs.has_value(), group);
    groups += group;
  }
  // Both answers must turn up among the seeds, or the comparison above would prove little.
  EXPECT_GT(vips, 0);
  EXPECT_LT(vips, 300);
  // Both rules see the same pair of numbers for a seed, so their totals must agree.
  EXPECT_EQ(vips, groups);
}

TEST(GuestFactorySettings, NoChairGroupIsDemandedBeforeAnyGroupIsOffered) {
  // A chair chance of 1 would demand a group nearly every time, which leaves the lack of offered
  // groups as the reason for the refusal.
  GuestFactorySettings settings = SettingsWith(RangeCurve::FromConstant(0.0f), RangeCurve::FromConstant(1.0f),
                                               RangeCurve::FromConstant(1.0f), RangeCurve::FromConstant(10.0f), 0.0f);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Platform::Random::InitState(seed);
    VelmoraPresenter::ChairGroup::Data marker("stale", {"x"});
    EXPECT_FALSE(settings.TryGetRequiredChair(marker));
    EXPECT_TRUE(marker.IsEmpty()) << "the out value is cleared first";
  }
}

TEST(GuestFactorySettings, FoodCountIsTruncatedAndTimeoutIsInfiniteBelowItsProgressWithoutADraw) {
  GuestFactorySettings settings = SettingsWith(RangeCurve::FromConstant(0.0f), RangeCurve::FromConstant(0.0f),
                                               RangeCurve::FromConstants(2.9f, 2.9f), RangeCurve::FromConstants(20.0f, 30.0f), 0.15f);
  // Both ends are 2.9, so the blend cannot matter, and the result is 2 where rounding would give
  // 3.
  EXPECT_EQ(settings.FoodCount(), 2);
  EXPECT_FLOAT_EQ(settings.Progress(), 0.0f);

  Platform::Random::InitState(5);
  const float first = Platform::Random::value();
  Platform::Random::InitState(5);
  // Progress is 0, below the required 0.15, so the guest waits for ever.
  EXPECT_TRUE(std::isinf(settings.GuestTimeout()));
  // Had GuestTimeout drawn a number, this would be the second of the seed and differ from first.
  EXPECT_EQ(Platform::Random::value(), first) << "no number was drawn for an infinite timeout";

  GuestFactorySettings patient = SettingsWith(RangeCurve::FromConstant(0.0f), RangeCurve::FromConstant(0.0f),
                                              RangeCurve::FromConstant(1.0f), RangeCurve::FromConstants(20.0f, 30.0f), 0.0f);
  Platform::Random::InitState(5);
  // With a required progress of 0 the limit applies from the start, and the single draw is the
  // blend between 20 and 30 seconds.
  EXPECT_NEAR(patient.GuestTimeout(), 20.0f + 10.0f * first, 1e-4f);
}

TEST(GuestFactorySettings, ARecipeIsDemandedOnlyOnceOneIsUnlockedAndEachEntryCounts) {
  GuestFactorySettings::Settings s;
  // A rate of 1 takes chance out of whether a recipe is demanded, leaving the choice among the
  // unlocked ones.
  s.requiredFoodRate = 1.0f;
  GuestFactorySettings settings(std::move(s));
  VelmoraPresenter::RecipeItemMetadata meta{"stale", nullptr};
  Platform::Random::InitState(3);
  EXPECT_FALSE(settings.GetRecipes(meta));
  // The stale ID has to be wiped even when the answer is no, so a caller cannot pick up an earlier
  // guest's recipe.
  EXPECT_TRUE(meta.ItemID.empty());

  settings.AddUnlockedFood({"maki", nullptr});
  settings.AddUnlockedFood({"ramen", nullptr});
  settings.AddUnlockedFood({"ramen", nullptr});  // a second chef with the same recipe
  int ramen = 0;
  for (std::uint32_t seed = 1; seed <= 600; ++seed) {
    Platform::Random::InitState(seed);
    ASSERT_TRUE(settings.GetRecipes(meta));
    ramen += meta.ItemID == "ramen";
  }
  // Duplicates are kept, so ramen holds two of three entries and should come up about 400 times in
  // 600. The seeds are fixed, so the count repeats from run to run.
  EXPECT_NEAR(ramen / 600.0, 2.0 / 3.0, 0.07);
}

TEST(GuestPayer, TheSecondDrawWalksTheTableOfRaisedRates) {
  // Rows (2, 0.5) and (3, 0.3): a draw below 0.5 gives 2, below 0.8 gives 3, else the rate stays 1.
  GuestPayer payer({PayRateSetting(2, 0.5f), PayRateSetting(3, 0.3f)}, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
  int heard = 0;
  int last = 0;
  Platform::Connection c = payer.Initialized().Connect([&](int rate) {
    ++heard;
    last = rate;
  });
  int seen[4] = {0, 0, 0, 0};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Platform::Random::InitState(seed);
    // The first draw is the test against the chance curve. At a constant 1 it lets every seed
    // through, so it is drawn here just to reach the second.
    Platform::Random::value();
    const float r2 = Platform::Random::value();
    const int expected = r2 < 0.5f ? 2 : (r2 < 0.8f ? 3 : 1);
    // The rate is drawn in Init, not in the constructor, so building the payer before seeding does
    // no harm.
    GuestPayer fresh({PayRateSetting(2, 0.5f), PayRateSetting(3, 0.3f)}, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    Platform::Random::InitState(seed);
    fresh.Init(0.5f);
    EXPECT_EQ(fresh.PayRate(), expected) << "r2 = " << r2;
    ++seen[fresh.PayRate()];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  payer.Init(0.5f);
  // One Init raises the event once, carrying the rate that PayRate then returns.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(last, payer.PayRate());
}

TEST(GuestPayer, AChanceCurveOfZeroAlwaysGivesRateOne) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    // The table would give 5 with certainty, so a rate of 1 shows that the chance curve is asked
    // before the table.
    GuestPayer payer({PayRateSetting(5, 1.0f)}, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    Platform::Random::InitState(seed);
    payer.Init(0.7f);
    // A first draw of exactly 0 is the one way past a chance of 0 (r1 > c is the test).
    if (payer.PayRate() != 1) {
      Platform::Random::InitState(seed);
      EXPECT_EQ(Platform::Random::value(), 0.0f);
    }
  }
}

TEST(GuestPayer, DesignerChancesAreLimitedSoTheirRunningSumStaysAtMostOne) {
  // The sum is capped row by row in order: 0.7 fits, 0.6 is cut to the 0.3 that is left, and 0.2
  // becomes 0. The rows stay in the table with their values.
  GuestPayer payer({PayRateSetting(2, 0.7f), PayRateSetting(3, 0.6f), PayRateSetting(4, 0.2f)}, AnimationCurve());
  const auto& rows = payer.PayRateList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Value(), 2);
  EXPECT_FLOAT_EQ(rows[0].Chance(), 0.7f);
  EXPECT_EQ(rows[1].Value(), 3);
  EXPECT_NEAR(rows[1].Chance(), 0.3f, 1e-6f);
  EXPECT_EQ(rows[2].Value(), 4);
  EXPECT_NEAR(rows[2].Chance(), 0.0f, 1e-6f);
}

TEST(LevelProgress, CountsEveryChairZoneUnlockAgainstTheNumberOfChairZones) {
  VelmoraBuyZone::BuyZonePresenter a;
  VelmoraBuyZone::BuyZonePresenter b;
  VelmoraBuyZone::BuyZonePresenter c;
  VelmoraBuyZone::BuyZonePresenter d;
  VelmoraPresenter::LevelProgress::Settings s;
  s.buyZones = {&a, &b, &c, &d};
  VelmoraPresenter::LevelProgress progress(std::move(s));
  EXPECT_FLOAT_EQ(progress.ChairProgress(), 0.0f);
  // The flag does not change the count: restored and bought zones both add one, so two of four
  // zones give 0.5.
  progress.OnBuyZoneUnlocked(a, true);   // restored from the store
  progress.OnBuyZoneUnlocked(b, false);  // bought now
  EXPECT_EQ(progress.ChairCount(), 2);
  EXPECT_FLOAT_EQ(progress.ChairProgress(), 0.5f);
  progress.OnBuyZoneUnlocked(c, false);
  progress.OnBuyZoneUnlocked(d, false);
  EXPECT_FLOAT_EQ(progress.ChairProgress(), 1.0f);

  VelmoraPresenter::LevelProgress none;
  EXPECT_FLOAT_EQ(none.ChairProgress(), 0.0f) << "a level without chair zones reads 0, not a division by zero";
}

}  // namespace

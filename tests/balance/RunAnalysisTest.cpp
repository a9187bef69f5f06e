// One run's verdict: when every zone was bought, the dead ends (more than three minutes with nothing
// affordable while something is for sale), runaways, and the guests of the measured level only.
#include <gtest/gtest.h>

#include <stdexcept>

#include "balance/RunAnalysis.h"
#include "balance/TraceText.h"

namespace {

using namespace BalanceTest;
using VelmoraApp::Balance::AnalyseRun;

// Samples every 5 s from `from` to `to` (inclusive). With `stuckSince` at 0 or more nothing has been
// affordable since then; below 0 something is affordable at every sample.
std::string Stretch(double from, double to, double stuckSince = -1.0) {
  std::string text;
  for (double t = from; t <= to + 1e-9; t += 5.0) {
    text += Line(SampleLine{.t = t, .coins = "5", .cheapest = "40", .waited = stuckSince < 0 ? 0.0 : t - stuckSince});
  }
  return text;
}

TEST(RunAnalysis, DeadEndsAreStretchesOfMoreThanThreeMinutesWithNothingAffordable) {
  struct Case {
    const char* what;
    std::string trace;
    int deadEnds;
  };
  const Case cases[] = {
      // A player who buys at once is always short of the next offer at the samples: no dead end.
      {"short of the next offer but buying in between", Stretch(0, 600), 0},
      {"three minutes exactly", Stretch(0, 20) + Stretch(25, 205, 25) + Stretch(210, 300), 0},
      {"a little over three minutes", Stretch(0, 20) + Stretch(25, 210, 25) + Stretch(215, 300), 1},
      {"stuck until the run ends", Stretch(0, 20) + Stretch(25, 400, 25), 1},
      // Affordable for a moment between two samples: the wait starts again.
      {"two waits of two minutes back to back", Stretch(0, 20) + Stretch(25, 145, 25) + Stretch(150, 270, 148), 0},
      {"two long waits", Stretch(0, 20) + Stretch(25, 300, 25) + Stretch(305, 600, 303), 2},
  };
  for (const Case& c : cases) {
    const auto summary = AnalyseRun(Read(c.trace), 1800.0);
    EXPECT_EQ(static_cast<int>(summary.deadEnds.size()), c.deadEnds) << c.what;
  }
  const auto one = AnalyseRun(Read(Stretch(0, 20) + Stretch(25, 400, 25)), 1800.0);
  ASSERT_EQ(one.deadEnds.size(), 1u);
  EXPECT_DOUBLE_EQ(one.deadEnds[0].from, 25.0);
  EXPECT_DOUBLE_EQ(one.deadEnds[0].to, 400.0);
}

TEST(RunAnalysis, FullyBoughtAtTheFirstSampleWithEveryZoneAndRunawayUnderAThirdOfTheTarget) {
  struct Case {
    double boughtAt;
    double target;
    bool runaway;
  };
  const Case cases[] = {{540.0, 1800.0, true}, {600.0, 1800.0, false}, {1200.0, 1800.0, false}, {1190.0, 3600.0, true}};
  for (const Case& c : cases) {
    std::string text = Line(SampleLine{.t = 0, .zones = 1, .total = 4});
    text += Line(SampleLine{.t = c.boughtAt - 5, .zones = 3, .total = 4});
    text += Line(SampleLine{.t = c.boughtAt, .zones = 4, .total = 4});
    text += Line(SampleLine{.t = c.boughtAt + 5, .zones = 4, .total = 4});
    const auto summary = AnalyseRun(Read(text), c.target);
    ASSERT_TRUE(summary.fullyBoughtSeconds.has_value());
    EXPECT_DOUBLE_EQ(*summary.fullyBoughtSeconds, c.boughtAt);
    EXPECT_EQ(summary.runaway, c.runaway) << c.boughtAt << " s of " << c.target;
  }
  const auto never = AnalyseRun(Read(Line(SampleLine{.t = 0, .zones = 1}) + Line(SampleLine{.t = 60, .zones = 3})), 60.0);
  EXPECT_FALSE(never.fullyBoughtSeconds.has_value());
  EXPECT_FALSE(never.runaway);
}

TEST(RunAnalysis, OnlyTheLevelTheRunOpenedCounts) {
  std::string text;
  text += Line(SampleLine{.t = 0, .coins = "50", .served = 0, .angry = 0, .zones = 1, .total = 4});
  text += Line(SampleLine{.t = 300, .coins = "50", .served = 30, .angry = 3, .zones = 4, .total = 4});
  // The bot moves on to the next restaurant: a fresh floor, nothing affordable there for a long time.
  text += Line(SampleLine{.t = 305, .cheapest = "500", .served = 31, .angry = 3, .zones = 2, .total = 9, .level = Level2});
  text += Line(SampleLine{.t = 900, .cheapest = "500", .served = 60, .angry = 40, .zones = 2, .total = 9, .level = Level2});
  const auto summary = AnalyseRun(Read(text), 1800.0);
  EXPECT_EQ(summary.level, Level1);
  EXPECT_EQ(summary.served, 30);
  EXPECT_EQ(summary.angry, 3);
  EXPECT_NEAR(summary.AngryShare(), 3.0 / 33.0, 1e-12);
  EXPECT_TRUE(summary.deadEnds.empty()) << "the next restaurant's wait is not this level's dead end";
  EXPECT_DOUBLE_EQ(summary.lastSeconds, 300.0);
}

TEST(RunAnalysis, GuestsCountFromTheFirstSampleAndATraceWithoutSamplesIsRefused) {
  // A run that continues an earlier game on the same data directory starts its counts at the first sample.
  const auto summary = AnalyseRun(Read(Line(SampleLine{.t = 100, .served = 10, .angry = 2}) +
                                       Line(SampleLine{.t = 160, .served = 14, .angry = 2})),
                                  1800.0);
  EXPECT_EQ(summary.served, 4);
  EXPECT_EQ(summary.angry, 0);
  EXPECT_DOUBLE_EQ(summary.AngryShare(), 0.0);
  EXPECT_THROW(AnalyseRun(Read(Purchase(3, "z")), 1800.0), std::runtime_error);
}

}  // namespace

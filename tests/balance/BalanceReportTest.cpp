// Several runs of one level put together: spreads, the per-minute rows, zone purchase minutes, and
// the flags and JSON of balance/report.json.
#include <gtest/gtest.h>

#include <stdexcept>

#include "balance/BalanceReport.h"
#include "balance/ReportChart.h"
#include "balance/TraceText.h"
#include "platform/json/JsonReader.h"

namespace {

using namespace BalanceTest;
using VelmoraApp::Balance::BuildReport;
using VelmoraApp::Balance::RunInput;
using VelmoraApp::Balance::Spread;

// Checks the arithmetic that turns several runs of one level into one report, on made-up traces
// whose results can be worked out by hand. PlayRun writes a trace as text and reads it back
// through the trace reader, BuildReport combines such runs, and the tests look at the report, its
// JSON and its chart. Quartiles are interpolated between neighbours: for 0, 0, 0, 10 the upper one
// lies at position 0.75 x 3 = 2.25, a quarter of the way from 0 to 10, so 2.5.
TEST(BalanceSpread, MedianQuartilesAndRangeOfUnsortedValues) {
  struct Case {
    std::vector<double> values;
    double median, q1, q3, low, high;
  };
  const Case cases[] = {
      {{7.0}, 7.0, 7.0, 7.0, 7.0, 7.0},
      {{4.0, 1.0}, 2.5, 1.75, 3.25, 1.0, 4.0},
      {{5.0, 1.0, 3.0, 2.0, 4.0}, 3.0, 2.0, 4.0, 1.0, 5.0},
      {{10.0, 0.0, 0.0, 0.0}, 0.0, 0.0, 2.5, 0.0, 10.0},
  };
  for (const Case& c : cases) {
    const Spread s = Spread::Of(c.values);
    EXPECT_EQ(s.count, static_cast<int>(c.values.size()));
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.q1, c.q1);
    EXPECT_DOUBLE_EQ(s.q3, c.q3);
    EXPECT_DOUBLE_EQ(s.low, c.low);
    EXPECT_DOUBLE_EQ(s.high, c.high);
  }
  EXPECT_EQ(Spread::Of({}).count, 0);
}

// A run sampled every 5 s for `minutes`: coins grow by `perMinute` a minute, one guest served every
// 20 s, every zone bought at `boughtAt` seconds (never when negative).
RunInput PlayRun(unsigned seed, int minutes, long long perMinute, double boughtAt, const std::string& level = Level1) {
  std::string text;
  // Twelve samples make a minute, and the end is included: 3 minutes give steps 0 to 36.
  for (int step = 0; step <= minutes * 12; ++step) {
    // The tracer's first sample comes after the first frame, not at 0.
    const double t = step == 0 ? 1.0 / 60.0 : step * 5.0;
    // Multiplying before dividing keeps whole minutes exact: at 100 a minute, step 1 gives 8 coins
    // and step 12 gives 100.
    const long long coins = perMinute * step / 12;
    const bool done = boughtAt >= 0 && t >= boughtAt;
    // Served and angry are running totals. At 60 s three guests have been served, and the one
    // angry guest appears at step 12 and stays in the total.
    text += Line(SampleLine{.t = t, .coins = std::to_string(coins), .cheapest = done ? "" : "1000000",
                            .served = static_cast<int>(t / 20.0), .angry = step >= 12 ? 1 : 0, .zones = done ? 4 : 2,
                            .total = 4, .level = level, .waited = perMinute < 50 && !done ? t : 0.0});
    // The exact comparison works because the sample times are whole multiples of 5 s. A `boughtAt`
    // between two samples would write no purchase line.
    if (done && t == boughtAt) text += Purchase(t, "zone-last", level);
  }
  // The first zone is bought at 30 s times the seed, so the runs differ in a known way. Its line
  // is put in front of all the samples, whatever its time.
  text = Purchase(30.0 * seed, "zone-first", level) + text;
  return RunInput{seed, Read(text)};
}

TEST(BalanceReport, CoinsGuestsAndZonesPerMinuteOverTheRuns) {
  // The zones are complete after 120 s, after 150 s and, in the third run, not at all.
  const std::vector<RunInput> runs = {PlayRun(1, 3, 100, 120), PlayRun(2, 3, 300, 150), PlayRun(3, 3, 200, -1)};
  const auto report = BuildReport(runs, 3.0);
  EXPECT_EQ(report.level, Level1);
  ASSERT_EQ(report.perMinute.size(), 4u) << "minutes 0 to 3";
  EXPECT_EQ(report.perMinute[0].minute, 0);
  EXPECT_EQ(report.perMinute[0].coins.count, 3) << "the start counts although the first sample is the start";
  // Guests are counted over the minute that ends at the row, and no minute ends at the start.
  EXPECT_EQ(report.perMinute[0].served.count, 0);
  // After two minutes the runs hold 200, 600 and 400 coins.
  EXPECT_DOUBLE_EQ(report.perMinute[2].coins.median, 400.0);
  EXPECT_DOUBLE_EQ(report.perMinute[2].coins.low, 200.0);
  EXPECT_DOUBLE_EQ(report.perMinute[2].coins.high, 600.0);
  EXPECT_DOUBLE_EQ(report.perMinute[1].served.median, 3.0);
  EXPECT_DOUBLE_EQ(report.perMinute[1].angry.median, 1.0);
  // The total stays at 1 after the first minute, so the second minute adds nothing.
  EXPECT_DOUBLE_EQ(report.perMinute[2].angry.median, 0.0);

  ASSERT_EQ(report.zones.size(), 2u);
  EXPECT_EQ(report.zones[0].zone, "zone-first") << "zones in order of their median minute";
  // Bought at 30, 60 and 90 s, which is 0.5, 1 and 1.5 minutes.
  EXPECT_DOUBLE_EQ(report.zones[0].minute.median, 1.0);
  EXPECT_EQ(report.zones[1].zone, "zone-last");
  // Only the runs that bought the zone count, so the median lies between 2.0 and 2.5 minutes.
  EXPECT_EQ(report.zones[1].minute.count, 2);
  EXPECT_DOUBLE_EQ(report.zones[1].minute.median, 2.25);

  EXPECT_EQ(report.fullyBoughtMinute.count, 2);
  EXPECT_DOUBLE_EQ(report.fullyBoughtMinute.low, 2.0);
  EXPECT_DOUBLE_EQ(report.fullyBoughtMinute.high, 2.5);
  EXPECT_EQ(report.runawayRuns, 0);
  EXPECT_EQ(report.deadEndRuns, 0);
}

TEST(BalanceReport, ARunThatMovedOnStopsCountingForTheLevel) {
  RunInput moved = PlayRun(1, 2, 100, 60);
  // Minute two is spent in the next restaurant.
  for (auto& s : moved.trace.samples) {
    // The sample at exactly 60 s stays in the first level, so the row for minute one still counts
    // both runs and the row for minute two only the other one.
    if (s.seconds > 60.0) s.level = Level2;
  }
  const auto report = BuildReport({moved, PlayRun(2, 2, 100, -1)}, 2.0);
  ASSERT_EQ(report.perMinute.size(), 3u);
  EXPECT_EQ(report.perMinute[1].coins.count, 2);
  EXPECT_EQ(report.perMinute[2].coins.count, 1);
}

TEST(BalanceReport, FlagsDeadEndsAndRunawaysAndRefusesMixedLevels) {
  // Fully bought at 2 min of a 10 min target: under a third. Nothing affordable for 10 minutes: a dead end.
  const auto report = BuildReport({PlayRun(1, 10, 100, 120), PlayRun(2, 10, 10, -1)}, 10.0);
  EXPECT_EQ(report.runawayRuns, 1);
  EXPECT_EQ(report.deadEndRuns, 1);
  EXPECT_TRUE(report.HasRunaway());
  EXPECT_TRUE(report.HasDeadEnd());

  const Platform::JsonValue json = Platform::JsonReader::Parse(report.ToJson());
  EXPECT_TRUE(json.Member("dead_end").AsBool());
  EXPECT_TRUE(json.Member("runaway").AsBool());
  EXPECT_EQ(json.Member("runs").AsInt(), 2);
  // One row for the start and one for the end of each of the ten minutes.
  EXPECT_EQ(json.Member("per_minute").Size(), 11u);
  EXPECT_EQ(json.Member("seeds").Items()[1].Member("dead_ends").Size(), 1u);
  EXPECT_TRUE(json.Member("seeds").Items()[0].Member("runaway").AsBool());

  // The second run is on another level from its first sample, unlike a run that moves on later,
  // which is accepted.
  EXPECT_THROW(BuildReport({PlayRun(1, 2, 100, -1), PlayRun(2, 2, 100, -1, Level2)}, 2.0), std::runtime_error);
}

TEST(BalanceChart, DrawsEveryZoneAndTheVerdict) {
  const auto report = BuildReport({PlayRun(1, 10, 100, 120), PlayRun(2, 10, 10, -1)}, 10.0);
  const std::string svg = VelmoraApp::Balance::ChartSvg(report);
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("zone-first"), std::string::npos);
  // Of the two runs only the first bought this zone, hence 1/2.
  EXPECT_NE(svg.find("zone-last (1/2)"), std::string::npos) << "a zone not bought in every run says so";
  EXPECT_NE(svg.find("DEAD END in 1 runs"), std::string::npos);
  EXPECT_NE(svg.find("RUNAWAY in 1 runs"), std::string::npos);
}

}  // namespace

#pragma once
// BalanceReport: the runs of one level put together — coins over time, the minute each zone was
// bought, guests served and angry per minute, and the flags (dead ends, runaways) — and written as
// the JSON of balance/report.json.
#include <string>
#include <vector>

#include "balance/PlayTrace.h"
#include "balance/RunAnalysis.h"

namespace VelmoraApp::Balance {

// Median and spread of one quantity over the runs.
struct Spread {
  int count = 0;  // values it was made from; 0 leaves the rest at 0
  double median = 0.0;
  double low = 0.0;   // smallest
  double high = 0.0;  // largest
  double q1 = 0.0;    // quartiles, linear between the sorted values
  double q3 = 0.0;

  static Spread Of(std::vector<double> values);
};

struct MinuteRow {
  int minute = 0;  // the state at the end of this minute (0: the start)
  Spread coins;    // runs still on the level at that minute
  Spread served;   // guests served during this minute (none for minute 0)
  Spread angry;
};

struct ZoneRow {
  std::string zone;
  Spread minute;  // over the runs that bought it
};

struct RunInput {
  unsigned seed = 0;
  PlayTrace trace;
};

struct RunResult {
  unsigned seed = 0;
  RunSummary summary;
};

struct BalanceReport {
  std::string level;
  double minutes = 0.0;  // play time of each run, also the target time for runaways
  std::vector<RunResult> runs;
  std::vector<unsigned> failedSeeds;  // runs that did not finish or left no trace
  std::vector<MinuteRow> perMinute;
  std::vector<ZoneRow> zones;  // in order of the median minute
  Spread fullyBoughtMinute;    // over the runs that bought every zone
  Spread angryShare;
  int deadEndRuns = 0;
  int runawayRuns = 0;

  bool HasDeadEnd() const { return deadEndRuns > 0; }
  bool HasRunaway() const { return runawayRuns > 0; }

  std::string ToJson() const;
};

// `minutes` is the play time each run was given. Traces of other levels than the first run's are a
// std::runtime_error: one report is about one level.
BalanceReport BuildReport(const std::vector<RunInput>& runs, double minutes);

}  // namespace VelmoraApp::Balance

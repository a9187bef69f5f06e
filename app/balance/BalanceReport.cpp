/*
 * Reduces the traces of many runs to spreads across the runs and writes them as JSON. BuildReport
 * analyses each run, checks that all share one level and collects a value per run; PerMinute
 * samples the runs at whole minutes, Zones gathers purchase times, and Spread::Of turns each
 * collection into median, quartiles and extremes. Traces count in seconds and the report in
 * minutes, and the conversion happens here. Times are compared with a small tolerance, so that a
 * rounding error at a minute's edge does not lose a sample.
 */
#include "balance/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/json/JsonWriter.h"

namespace VelmoraApp::Balance {
namespace {

// Interpolates at position q * (n - 1) of the sorted values. For 10, 20, 40, 80 and q = 0.25 the
// position is 0.75, which gives 10 + (20 - 10) * 0.75 = 17.5. The list must be sorted and not
// empty, as size() - 1 would wrap around.
double Quantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(at));
  // Clamped so that the last position, or a single value, has itself as upper neighbour.
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// The last sample taken at or before `seconds` (the first one for a time before it), or nullptr when
// the run had left the level by then or had not reached that time.
const TraceSample* At(const std::vector<TraceSample>& samples, double seconds) {
  // A run whose last sample is at 119 s gives nothing for minute 2, rather than an old value
  // carried forward.
  if (samples.empty() || samples.back().seconds + 1e-6 < seconds) return nullptr;
  const TraceSample* found = nullptr;
  for (const TraceSample& s : samples) {
    // Stopping here relies on the samples being in time order.
    if (s.seconds > seconds + 1e-6) break;
    found = &s;
  }
  // Before the first sample the run stood where its first sample shows it.
  return found ? found : &samples.front();
}

std::vector<MinuteRow> PerMinute(const std::vector<std::vector<TraceSample>>& levels, double minutes) {
  std::vector<MinuteRow> rows;
  // Only whole minutes get a row: 2.5 gives rows 0, 1 and 2. The small addition keeps a value just
  // under a whole number from losing its last row.
  const int count = static_cast<int>(std::floor(minutes + 1e-9));
  for (int minute = 0; minute <= count; ++minute) {
    std::vector<double> coins, served, angry;
    for (const auto& samples : levels) {
      const TraceSample* now = At(samples, minute * 60.0);
      // A run that has ended drops out of the row, so later rows may rest on fewer runs; the
      // spread's count shows how many.
      if (!now) continue;
      coins.push_back(now->coins.ToDouble());
      if (minute == 0) continue;
      const TraceSample* before = At(samples, (minute - 1) * 60.0);
      if (!before) continue;
      // The counters run from the start of the game, so a minute's share is a difference: 12
      // served by minute 3 and 9 by minute 2 make 3.
      served.push_back(now->served - before->served);
      angry.push_back(now->angry - before->angry);
    }
    // Once no run reaches a minute, none reaches a later one, so the table can end here.
    if (coins.empty()) break;
    MinuteRow row;
    row.minute = minute;
    row.coins = Spread::Of(std::move(coins));
    row.served = Spread::Of(std::move(served));
    row.angry = Spread::Of(std::move(angry));
    rows.push_back(row);
  }
  return rows;
}

std::vector<ZoneRow> Zones(const std::vector<RunInput>& runs, const std::string& level) {
  std::map<std::string, std::vector<double>> minutes;
  for (const RunInput& run : runs) {
    // The last sample on the level marks when the run left it; purchases after that are ignored.
    // The run must have at least one such sample.
    const double left = LevelSamples(run.trace).back().seconds;
    for (const ZonePurchase& p : run.trace.purchases) {
      if (p.level == level && p.seconds <= left + 1e-6) minutes[p.zone].push_back(p.seconds / 60.0);
    }
  }
  std::vector<ZoneRow> rows;
  for (auto& [zone, values] : minutes) rows.push_back(ZoneRow{zone, Spread::Of(std::move(values))});
  // The map yields zones by name and the stable sort keeps that order for equal medians, so the
  // same runs give the same list.
  std::stable_sort(rows.begin(), rows.end(), [](const ZoneRow& a, const ZoneRow& b) { return a.minute.median < b.minute.median; });
  return rows;
}

void WriteSpread(Platform::JsonWriter& w, const char* name, const Spread& s) {
  w.Key(name);
  // Null tells "no run had a value" apart from a real spread of zeros.
  if (s.count == 0) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("runs");
  w.Int(s.count);
  w.Key("median");
  w.Double(s.median);
  w.Key("min");
  w.Double(s.low);
  w.Key("q1");
  w.Double(s.q1);
  w.Key("q3");
  w.Double(s.q3);
  w.Key("max");
  w.Double(s.high);
  w.EndObject();
}

void WriteRun(Platform::JsonWriter& w, const RunResult& run) {
  const RunSummary& s = run.summary;
  w.BeginObject();
  w.Key("seed");
  w.Int(run.seed);
  w.Key("fully_bought_minute");
  // Null marks a run that never owned every zone.
  if (s.fullyBoughtSeconds) w.Double(*s.fullyBoughtSeconds / 60.0);
  else w.Null();
  w.Key("zones_bought");
  w.Int(s.zones);
  w.Key("zones_total");
  w.Int(s.zonesTotal);
  w.Key("guests_served");
  w.Int(s.served);
  w.Key("guests_angry");
  w.Int(s.angry);
  w.Key("angry_share");
  w.Double(s.AngryShare());
  w.Key("runaway");
  w.Bool(s.runaway);
  w.Key("dead_ends");
  w.BeginArray();
  for (const Stretch& d : s.deadEnds) {
    w.BeginObject();
    w.Key("from_minute");
    w.Double(d.from / 60.0);
    w.Key("to_minute");
    w.Double(d.to / 60.0);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

}  // namespace

Spread Spread::Of(std::vector<double> values) {
  Spread s;
  s.count = static_cast<int>(values.size());
  // Returning here also keeps Quantile from seeing an empty list.
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.low = values.front();
  s.high = values.back();
  s.median = Quantile(values, 0.5);
  s.q1 = Quantile(values, 0.25);
  s.q3 = Quantile(values, 0.75);
  return s;
}

// The first run sets the level the others must match. failedSeeds is left empty, because those
// runs never get here; RunBalanceCommand fills it in afterwards.
BalanceReport BuildReport(const std::vector<RunInput>& runs, double minutes) {
  BalanceReport report;
  report.minutes = minutes;
  std::vector<std::vector<TraceSample>> levels;
  std::vector<double> fullyBought, angryShares;
  for (const RunInput& run : runs) {
    RunSummary summary = AnalyseRun(run.trace, minutes * 60.0);
    if (report.level.empty()) report.level = summary.level;
    if (summary.level != report.level) {
      throw std::runtime_error("seed " + std::to_string(run.seed) + " played " + summary.level + ", not " + report.level);
    }
    if (summary.fullyBoughtSeconds) fullyBought.push_back(*summary.fullyBoughtSeconds / 60.0);
    // Every run adds an angry share, but only a run that bought everything adds a minute above, so
    // the two spreads can have different counts.
    angryShares.push_back(summary.AngryShare());
    if (!summary.deadEnds.empty()) ++report.deadEndRuns;
    if (summary.runaway) ++report.runawayRuns;
    levels.push_back(LevelSamples(run.trace));
    // The summary is moved away, so this has to stay its last use in the loop.
    report.runs.push_back(RunResult{run.seed, std::move(summary)});
  }
  report.perMinute = PerMinute(levels, minutes);
  report.zones = Zones(runs, report.level);
  report.fullyBoughtMinute = Spread::Of(std::move(fullyBought));
  report.angryShare = Spread::Of(std::move(angryShares));
  return report;
}

std::string BalanceReport::ToJson() const {
  Platform::JsonWriter w;
  w.BeginObject();
  w.Key("level");
  w.String(level);
  w.Key("minutes");
  w.Double(minutes);
  w.Key("runs");
  // Counts the analysed runs only; failed ones appear just in the list of seeds below.
  w.Int(static_cast<long long>(runs.size()));
  w.Key("failed_seeds");
  w.BeginArray();
  for (unsigned seed : failedSeeds) w.Int(seed);
  w.EndArray();
  w.Key("dead_end");
  w.Bool(HasDeadEnd());
  w.Key("dead_end_runs");
  w.Int(deadEndRuns);
  w.Key("runaway");
  w.Bool(HasRunaway());
  w.Key("runaway_runs");
  w.Int(runawayRuns);
  w.Key("fully_bought_runs");
  w.Int(fullyBoughtMinute.count);
  WriteSpread(w, "fully_bought_minute", fullyBoughtMinute);
  WriteSpread(w, "angry_share", angryShare);
  w.Key("zones");
  w.BeginArray();
  for (const ZoneRow& z : zones) {
    w.BeginObject();
    w.Key("zone");
    w.String(z.zone);
    WriteSpread(w, "minute", z.minute);
    w.EndObject();
  }
  w.EndArray();
  w.Key("per_minute");
  w.BeginArray();
  for (const MinuteRow& m : perMinute) {
    w.BeginObject();
    w.Key("minute");
    w.Int(m.minute);
    WriteSpread(w, "coins", m.coins);
    WriteSpread(w, "served", m.served);
    WriteSpread(w, "angry", m.angry);
    w.EndObject();
  }
  w.EndArray();
  w.Key("seeds");
  w.BeginArray();
  for (const RunResult& run : runs) WriteRun(w, run);
  w.EndArray();
  w.EndObject();
  return w.Take();
}

}  // namespace VelmoraApp::Balance

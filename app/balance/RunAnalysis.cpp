#include "balance/RunAnalysis.h"

#include <stdexcept>

namespace VelmoraApp::Balance {
namespace {

// Nothing affordable while something is for sale.
bool Stuck(const TraceSample& s) { return s.cheapest && s.coins < *s.cheapest; }

std::vector<Stretch> DeadEnds(const std::vector<TraceSample>& samples) {
  std::vector<Stretch> found;
  bool stuck = false;
  double since = 0.0;
  for (const TraceSample& s : samples) {
    if (Stuck(s)) {
      if (!stuck) since = s.seconds;
      stuck = true;
      continue;
    }
    if (stuck && s.seconds - since > DeadEndSeconds) found.push_back(Stretch{since, s.seconds});
    stuck = false;
  }
  // Still stuck when the run ended: a dead end as soon as it lasted long enough.
  if (stuck && samples.back().seconds - since > DeadEndSeconds) found.push_back(Stretch{since, samples.back().seconds});
  return found;
}

}  // namespace

double RunSummary::AngryShare() const {
  const int left = served + angry;
  return left == 0 ? 0.0 : static_cast<double>(angry) / left;
}

std::vector<TraceSample> LevelSamples(const PlayTrace& trace) {
  std::vector<TraceSample> samples;
  if (trace.samples.empty()) return samples;
  const std::string& level = trace.samples.front().level;
  for (const TraceSample& s : trace.samples) {
    if (s.level == level) samples.push_back(s);
    else if (!samples.empty()) break;  // the bot moved on; a later return is another visit
  }
  return samples;
}

RunSummary AnalyseRun(const PlayTrace& trace, double targetSeconds) {
  const std::vector<TraceSample> samples = LevelSamples(trace);
  if (samples.empty()) throw std::runtime_error("the run left no samples");
  RunSummary summary;
  summary.level = samples.front().level;
  for (const TraceSample& s : samples) {
    if (s.zonesTotal > 0 && s.zones == s.zonesTotal) {
      summary.fullyBoughtSeconds = s.seconds;
      break;
    }
  }
  summary.deadEnds = DeadEnds(samples);
  summary.runaway = summary.fullyBoughtSeconds && *summary.fullyBoughtSeconds < targetSeconds / 3.0;
  const TraceSample& last = samples.back();
  // Counts run from the start of the game; only what happened on this level counts.
  summary.served = last.served - samples.front().served;
  summary.angry = last.angry - samples.front().angry;
  summary.zones = last.zones;
  summary.zonesTotal = last.zonesTotal;
  summary.lastSeconds = last.seconds;
  return summary;
}

}  // namespace VelmoraApp::Balance

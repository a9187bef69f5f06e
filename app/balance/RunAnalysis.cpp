#include "balance/RunAnalysis.h"

#include <stdexcept>

namespace VelmoraApp::Balance {
namespace {

// Every sample tells how long nothing has been affordable; one stretch ends with the first sample
// that waits less than the one before (something was affordable in between).
std::vector<Stretch> DeadEnds(const std::vector<TraceSample>& samples) {
  std::vector<Stretch> found;
  bool open = false;
  Stretch current;
  for (const TraceSample& s : samples) {
    const double from = s.seconds - s.waited;
    if (open && (s.waited <= 0.0 || from > current.from + 1e-6)) {
      found.push_back(current);
      open = false;
    }
    if (s.waited > DeadEndSeconds) {
      if (!open) current.from = from;
      current.to = s.seconds;
      open = true;
    }
  }
  if (open) found.push_back(current);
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

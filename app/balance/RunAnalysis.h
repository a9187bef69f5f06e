#pragma once
// RunAnalysis: what one run says about a level's balance.
//
// The measured level is the one the run opened (its first sample); samples taken after the bot moved
// on to the next restaurant do not count for it.
//   - fully bought: the first sample of the level with every zone bought;
//   - dead end: a stretch of more than DeadEndSeconds in which something was still for sale but the
//     wallet held less than the cheapest offer all along (the player can only wait); a player who
//     buys whatever becomes affordable is always a little short of the next thing, which is no dead
//     end as long as something becomes affordable again soon;
//   - runaway: every zone bought in under a third of the target time.
#include <optional>
#include <string>
#include <vector>

#include "balance/PlayTrace.h"

namespace VelmoraApp::Balance {

inline constexpr double DeadEndSeconds = 180.0;

struct Stretch {
  double from = 0.0;  // seconds
  double to = 0.0;
  double Length() const { return to - from; }
};

struct RunSummary {
  std::string level;
  std::optional<double> fullyBoughtSeconds;
  std::vector<Stretch> deadEnds;
  bool runaway = false;
  int served = 0;  // on the measured level
  int angry = 0;
  int zones = 0;   // bought at the last sample of the level
  int zonesTotal = 0;
  double lastSeconds = 0.0;  // the last sample of the level

  // Angry guests among those that left (served or angry); 0 when none left.
  double AngryShare() const;
};

// `targetSeconds`: the play time the level is meant to take. A trace without samples is a
// std::runtime_error.
RunSummary AnalyseRun(const PlayTrace& trace, double targetSeconds);

// The samples of the measured level (the first sample's level), in order.
std::vector<TraceSample> LevelSamples(const PlayTrace& trace);

}  // namespace VelmoraApp::Balance

#pragma once
// PlayTrace: one run's trace file (written by RunTracer) read back: its samples and its zone
// purchases, in file order.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BigInteger.h"

namespace VelmoraApp::Balance {

struct TraceSample {
  double seconds = 0.0;
  std::string level;
  Platform::BigInteger coins;
  std::optional<Platform::BigInteger> cheapest;  // none: nothing left to buy
  int served = 0;  // guests served since the run started
  int angry = 0;   // guests gone angry since the run started
  int zones = 0;
  int zonesTotal = 0;
  double waited = 0.0;  // seconds since something was last affordable (0: something is)
};

struct ZonePurchase {
  double seconds = 0.0;
  std::string level;
  std::string zone;
};

struct PlayTrace {
  std::vector<TraceSample> samples;
  std::vector<ZonePurchase> purchases;

  // Reads a trace; a line that is not a sample or a purchase is a std::runtime_error naming the line
  // number and the fault. Empty lines are skipped.
  static PlayTrace Read(std::istream& in);
};

}  // namespace VelmoraApp::Balance

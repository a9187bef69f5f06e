#pragma once
// TraceOptions: the two options of a single run that the balancing command hands to each game it
// starts, kept apart from the player's options:
//   --trace FILE    write the run's samples and zone purchases to FILE (see RunTracer.h)
//   --level PATH    open this level file instead of the one the store remembers (for measuring a
//                   later restaurant on a fresh data directory)
#include <string>

namespace CLI {
class App;
}

namespace VelmoraApp {

// Fills `trace` and `level` from the two options.
void AddTraceOptions(CLI::App& app, std::string& trace, std::string& level);

}  // namespace VelmoraApp

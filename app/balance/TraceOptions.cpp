#include "balance/TraceOptions.h"

#include <CLI/CLI.hpp>

#include "AppOptions.h"

namespace VelmoraApp {

void AddTraceOptions(CLI::App& app, AppOptions& options) {
  app.add_option("--trace", options.trace, "Write samples of the run (coins, guests, purchases) to this JSON-lines file");
  app.add_option("--level", options.level, "Open this level file (e.g. content/levels/restaurant2.json) at the start");
}

}  // namespace VelmoraApp

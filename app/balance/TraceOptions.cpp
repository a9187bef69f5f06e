#include "balance/TraceOptions.h"

#include <CLI/CLI.hpp>

#include "AppOptions.h"

namespace VelmoraApp {

void AddTraceOptions(CLI::App& app, AppOptions& options) {
  app.add_option("--trace", options.trace, "Write samples of the run (coins, guests, purchases) to this JSON-lines file");
  app.add_option("--level", options.level,
                 "Play this level file for this run (e.g. content/levels/restaurant2.json, any path); the save keeps "
                 "the restaurant it opens next");
}

}  // namespace VelmoraApp

#include "balance/TraceOptions.h"

#include <CLI/CLI.hpp>

namespace VelmoraApp {

void AddTraceOptions(CLI::App& app, std::string& trace, std::string& level) {
  app.add_option("--trace", trace, "Write samples of the run (coins, guests, purchases) to this JSON-lines file");
  app.add_option("--level", level, "Open this level file (e.g. content/levels/restaurant2.json) at the start");
}

}  // namespace VelmoraApp

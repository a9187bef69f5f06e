/*
 * Registers two options with CLI11, which writes into the caller's strings during parsing, so both
 * must outlive it; an option not given leaves its string as it was.
 */
#include "balance/TraceOptions.h"

#include <CLI/CLI.hpp>

namespace VelmoraApp {

void AddTraceOptions(CLI::App& app, std::string& trace, std::string& level) {
  app.add_option("--trace", trace, "Write samples of the run (coins, guests, purchases) to this JSON-lines file");
  app.add_option("--level", level,
                 "Play this level file for this run (e.g. content/levels/restaurant2.json, any path); the save keeps "
                 "the restaurant it opens next, and owns a restaurant of the game played so, with those before it");
}

}  // namespace VelmoraApp

#pragma once
// TraceHook: what the session does for the trace options (TraceOptions.h) between the engine's start
// and the game's start.
#include <string>

namespace VelmoraApp {

class PlayLedger;

// Adds a RunTracer writing to --trace. A trace file that
// cannot be created is a std::runtime_error naming it.
void InstallTraceOptions(const std::string& trace, const PlayLedger& ledger);

}  // namespace VelmoraApp

#pragma once
// TraceHook: what the session does for the trace options (TraceOptions.h) between the engine's start
// and the game's start.
namespace VelmoraApp {

struct AppOptions;
class PlayLedger;

// Remembers --level as the level to open, and adds a RunTracer writing to --trace. A trace file that
// cannot be created is a std::runtime_error naming it.
void InstallTraceOptions(const AppOptions& options, const PlayLedger& ledger);

}  // namespace VelmoraApp

#pragma once
// TraceHook: what the session does for the trace options (TraceOptions.h) between the engine's start
// and the game's start.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/OutputFile.h"

namespace VelmoraApp {

class PlayLedger;

// Adds a RunTracer writing to --trace, never onto one of `keepOff`, and returns its file (whose
// Failure() tells at the end whether every line was written); nothing without --trace. A trace
// file that cannot be opened is a Platform::FileAccessError naming it.
std::shared_ptr<Platform::OutputFile> InstallTraceOptions(const std::string& trace, const PlayLedger& ledger,
                                                          const std::vector<Platform::FileAccess::FileId>& keepOff);

}  // namespace VelmoraApp

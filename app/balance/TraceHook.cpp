/*
 * Creates the tracer when a trace path is given and hands its ownership to the engine; an empty
 * path leaves the run untraced.
 */
#include "balance/TraceHook.h"

#include <memory>
#include <stdexcept>

#include "balance/RunTracer.h"
#include "platform/scene/Engine.h"

namespace VelmoraApp {

void InstallTraceOptions(const std::string& trace, const PlayLedger& ledger) {
  if (trace.empty()) return;
  auto tracer = std::make_unique<RunTracer>(trace, ledger);
  if (!tracer->ok()) throw std::runtime_error("cannot write the trace file " + trace);
  Platform::Engine::AddSystem(std::move(tracer));
}

}  // namespace VelmoraApp

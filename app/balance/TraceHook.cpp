#include "balance/TraceHook.h"

#include <memory>
#include <stdexcept>

#include "AppOptions.h"
#include "balance/RunTracer.h"
#include "platform/scene/Engine.h"

namespace VelmoraApp {

void InstallTraceOptions(const AppOptions& options, const PlayLedger& ledger) {
  if (options.trace.empty()) return;
  auto tracer = std::make_unique<RunTracer>(options.trace, ledger);
  if (!tracer->ok()) throw std::runtime_error("cannot write the trace file " + options.trace);
  Platform::Engine::AddSystem(std::move(tracer));
}

}  // namespace VelmoraApp

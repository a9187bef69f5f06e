/*
 * Opens the trace file and adds a tracer to the engine when a path is given. Tracer and caller
 * share the file, so it stays usable after the tracer is gone.
 */
#include "balance/TraceHook.h"

#include <memory>

#include "balance/RunTracer.h"
#include "platform/scene/Engine.h"

namespace VelmoraApp {

std::shared_ptr<Platform::OutputFile> InstallTraceOptions(const std::string& trace, const PlayLedger& ledger,
                                                          const std::vector<Platform::FileAccess::FileId>& keepOff) {
  if (trace.empty()) return nullptr;
  auto out = std::make_shared<Platform::OutputFile>(trace, "the trace file", keepOff);
  Platform::Engine::AddSystem(std::make_unique<RunTracer>(out, ledger));
  return out;
}

}  // namespace VelmoraApp

#include "balance/TraceHook.h"

#include <memory>
#include <stdexcept>

#include "AppOptions.h"
#include "balance/RunTracer.h"
#include "levels/LevelLoader.h"
#include "platform/scene/Engine.h"
#include "platform/store/Prefs.h"

namespace VelmoraApp {

void InstallTraceOptions(const AppOptions& options, const PlayLedger& ledger) {
  // The boot scene opens the remembered level; a level file with faults is replaced there as always.
  if (!options.level.empty()) Platform::Prefs::SetString(VelmoraLevels::LevelLoader::LevelSaveKey, options.level);
  if (options.trace.empty()) return;
  auto tracer = std::make_unique<RunTracer>(options.trace, ledger);
  if (!tracer->ok()) throw std::runtime_error("cannot write the trace file " + options.trace);
  Platform::Engine::AddSystem(std::move(tracer));
}

}  // namespace VelmoraApp

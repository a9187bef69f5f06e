#include "balance/TraceHook.h"

#include <memory>
#include <stdexcept>

#include "balance/RunTracer.h"
#include "levels/LevelLoader.h"
#include "platform/scene/Engine.h"
#include "platform/store/Prefs.h"

namespace VelmoraApp {

void InstallTraceOptions(const std::string& trace, const std::string& level, const PlayLedger& ledger) {
  // The boot scene opens the remembered level; a level file with faults is replaced there as always.
  if (!level.empty()) Platform::Prefs::SetString(VelmoraLevels::LevelLoader::LevelSaveKey, level);
  if (trace.empty()) return;
  auto tracer = std::make_unique<RunTracer>(trace, ledger);
  if (!tracer->ok()) throw std::runtime_error("cannot write the trace file " + trace);
  Platform::Engine::AddSystem(std::move(tracer));
}

}  // namespace VelmoraApp

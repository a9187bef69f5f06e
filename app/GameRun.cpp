#include "GameRun.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "Game.h"
#include "OutputFiles.h"
#include "ReportCollector.h"
#include "SoundTrace.h"
#include "TestCanvasHost.h"
#include "balance/PlayLedger.h"
#include "balance/TraceHook.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/integration/Integration.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "services/SoundSetting.h"

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

// Where the run's store lives: the data directory, except for a level file from outside the game's
// content (a designer trying a new floor), which plays on a store in memory so nothing of it reaches
// the player's save.
std::string StoreDirectory(const AppOptions& options) {
  // Empty when no level was asked for; then the player's own directory is used.
  const std::string& level = VelmoraLevels::LevelLoader::RunLevel();
  if (level.empty() || VelmoraLevels::LevelLoader::IsLevelPath(level)) return options.dataDir;
  Platform::Log::Info("Playing " + level + ", a level from outside the game's content: nothing of this run is saved");
  return {};
}

}  // namespace

GameRun::GameRun(const AppOptions& options, int width, int height) {
  Platform::Runtime::Start(Platform::EngineConfig{StoreDirectory(options), options.seed, width, height});
  _started = true;
  _startsMuted = options.mute || VelmoraPresenter::SoundSetting::StoredMuted();
  Platform::Audio::SetMuted(_startsMuted);  // the window opens its device in the same state
  // Analytics stay on this device: one JSON line per call in the data directory, nothing sent.
  Platform::Integration::Set(std::make_shared<Platform::JsonLinesIntegration>(
      (fs::path(options.dataDir) / Platform::JsonLinesIntegration::FileName).string()));
  auto ledger = std::make_unique<PlayLedger>();
  _ledger = ledger.get();
  Platform::Engine::AddSystem(std::move(ledger));
  // The run's own files never land on the save's (the command line refused their names already;
  // this catches a link made since).
  const std::vector<Platform::FileAccess::FileId> keepOff = SaveFileIds(options.dataDir);
  if (auto trace = InstallTraceOptions(options.trace, *_ledger, keepOff)) _outputs.push_back(std::move(trace));
  InstallDeveloperOptions(options, keepOff);
  if (options.bot) {
    auto bot = std::make_unique<Bot>(options.pace == "person" ? Bot::Pace::Person : Bot::Pace::Machine, options.seed);
    _bot = bot.get();
    Platform::Engine::AddSystem(std::move(bot));
  }
}

GameRun::~GameRun() { Stop(); }

void GameRun::StartGame() { Velmora::Game::Start(); }

// Call it before Stop, while the engine still holds the ledger and the open level.
RunReport GameRun::Report(long long frames, double wallSeconds) const {
  return CollectReport(*_ledger, frames, wallSeconds);
}

void GameRun::Stop() {
  if (!_started) return;
  // Cleared before the work, so the destructor does nothing after an explicit Stop. The sink is
  // removed last, so that calls made while the runtime stops still find it.
  _started = false;
  Platform::Runtime::Stop();
  Platform::Integration::Set(nullptr);
}

void GameRun::InstallDeveloperOptions(const AppOptions& options, const std::vector<Platform::FileAccess::FileId>& keepOff) {
  if (options.testCanvas) Platform::Engine::AddSystem(std::make_unique<TestCanvasHost>());
  if (!options.soundTrace.empty()) {
    auto out = std::make_shared<Platform::OutputFile>(options.soundTrace, "the sound trace file", keepOff);
    _outputs.push_back(out);
    Platform::Engine::AddSystem(std::make_unique<SoundTrace>(std::move(out)));
  }
}

bool GameRun::OutputFailed(std::ostream& err) const {
  bool failed = false;
  for (const auto& out : _outputs) {
    if (out->Failure().empty()) continue;
    err << "velmora: " << out->Failure() << "\n";
    failed = true;
  }
  return failed;
}

bool TimeIsUp(const AppOptions& options) {
  // Without --minutes this is false. With 0.5 the limit is 30 s, and the small tolerance lets a
  // clock that rounding left a hair below 30 count as there, instead of running one more step.
  return options.minutes && Platform::Time::timeAsDouble() >= *options.minutes * 60.0 - 1e-9;
}

bool LastFlushFailed(std::ostream& err) {
  const std::string& error = Platform::Prefs::FlushError();
  if (error.empty()) return false;
  err << "velmora: progress since the last save is lost: " << error << "\n";
  return true;
}

}  // namespace VelmoraApp

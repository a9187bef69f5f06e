#include "Session.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "ContentDirectory.h"
#include "Game.h"
#include "OffscreenCapture.h"
#include "PausedScreen.h"
#include "balance/PlayLedger.h"
#include "ReportCollector.h"
#include "SoundTrace.h"
#include "TestCanvasHost.h"
#include "balance/TraceHook.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/integration/Integration.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiLayout.h"
#include "platform/scene/Time.h"
#include "platform/store/DirectoryLock.h"
#include "platform/store/Prefs.h"
#include "platform/window/Window.h"
#include "platform/window/WindowError.h"

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> s_stopRequested{false};

constexpr float HeadlessStep = 1.0f / 60.0f;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The level files (ContentDirectory.h); false with the reason on `err` when there are none.
bool LocateContent(std::ostream& err) {
  const fs::path content = FindContentDirectory(ThisProgramsContentPlaces());
  if (content.empty()) {
    err << "Cannot find the game's content (levels.json): not installed beside the executable; set VELMORA_CONTENT "
           "to the content folder\n";
    return false;
  }
  VelmoraLevels::LevelLoader::SetContentRoot(content);
  return true;
}

bool MakeDataDirectory(const std::string& dir, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    err << "Cannot use the data directory " << dir << ": " << (ec ? ec.message() : "not a directory") << "\n";
    return false;
  }
  return true;
}

// The level of --level, checked before anything else happens: a file that does not load is the
// run's error, named with its faults, before the store is opened.
bool PrepareRunLevel(const std::string& level, std::ostream& err) {
  VelmoraLevels::LevelLoader::SetRunLevel({});
  if (level.empty()) return true;
  std::error_code ec;
  const fs::path file = fs::absolute(level, ec);
  if (ec || fs::is_directory(file, ec)) {
    err << "--level " << level << ": expected a level file, got a directory\n";
    return false;
  }
  if (!fs::is_regular_file(file, ec)) {
    err << "--level " << level << ": no such level file (" << file.string() << ")\n";
    return false;
  }
  const std::vector<std::string> faults = VelmoraLevels::LevelLoader::CheckFile(file);
  if (!faults.empty()) {
    err << "--level " << level << ": the level does not load:\n";
    for (const std::string& fault : faults) err << fault << "\n";
    return false;
  }
  VelmoraLevels::LevelLoader::SetRunLevel(file);
  return true;
}

bool ScreenshotPlaceExists(const std::string& file, std::ostream& err) {
  if (file.empty()) return true;
  const fs::path parent = fs::absolute(file).parent_path();
  std::error_code ec;
  if (fs::is_directory(parent, ec)) return true;
  err << "Cannot write the screenshot " << file << ": the directory " << parent.string() << " does not exist\n";
  return false;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without any of these no window system can be reached; asking SDL anyway makes its back ends print
// their own complaints before the answer.
void RequireDisplay() {
  if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("XDG_RUNTIME_DIR")) return;
  throw Platform::WindowError(
      "No display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless to play "
      "without one");
}

// After the store closed: a last flush that failed is the run's failure, named with the file and the
// reason (the progress since the last good flush is gone with the process).
bool LastFlushFailed(std::ostream& err) {
  const std::string& error = Platform::Prefs::FlushError();
  if (error.empty()) return false;
  err << "velmora: progress since the last save is lost: " << error << "\n";
  return true;
}

bool TimeIsUp(const AppOptions& options) {
  return options.minutes && Platform::Time::timeAsDouble() >= *options.minutes * 60.0 - 1e-9;
}

// Where the run's store lives: the data directory, except for a level file from outside the game's
// content (a designer trying a new floor), which plays on a store in memory so nothing of it reaches
// the player's save.
std::string StoreDirectory(const AppOptions& options) {
  const std::string& level = VelmoraLevels::LevelLoader::RunLevel();
  if (level.empty() || VelmoraLevels::LevelLoader::IsLevelPath(level)) return options.dataDir;
  Platform::Log::Info("Playing " + level + ", a level from outside the game's content: nothing of this run is saved");
  return {};
}

// Everything one run needs besides the loop: engine, observers, game.
class Run {
public:
  Run(const AppOptions& options, int width, int height) {
    Platform::Runtime::Start(Platform::EngineConfig{StoreDirectory(options), options.seed, width, height});
    _started = true;
    // Analytics stay on this device: one JSON line per call in the data directory, nothing sent.
    Platform::Integration::Set(std::make_shared<Platform::JsonLinesIntegration>(
        (fs::path(options.dataDir) / Platform::JsonLinesIntegration::FileName).string()));
    auto ledger = std::make_unique<PlayLedger>();
    _ledger = ledger.get();
    Platform::Engine::AddSystem(std::move(ledger));
    InstallTraceOptions(options.trace, *_ledger);
    InstallDeveloperOptions(options);
    if (options.bot) {
      auto bot = std::make_unique<Bot>(options.pace == "person" ? Bot::Pace::Person : Bot::Pace::Machine, options.seed);
      _bot = bot.get();
      Platform::Engine::AddSystem(std::move(bot));
    }
  }
  ~Run() { Stop(); }

  void StartGame() { Velmora::Game::Start(); }

  // A key typed in the window: M mutes and unmutes; the test canvas, when shown, takes the others.
  void OnKey(char key) {
    if (key == 'm') {
      Platform::Audio::ToggleMute();
    } else if (_testCanvas) {
      _testCanvas->Type(key);
    }
  }

  RunReport Report(long long frames, double wallSeconds) const {
    return CollectReport(*_ledger, frames, wallSeconds);
  }

  void Stop() {
    if (!_started) return;
    _started = false;
    Platform::Runtime::Stop();
    Platform::Integration::Set(nullptr);
  }

private:
  void InstallDeveloperOptions(const AppOptions& options) {
    if (options.testCanvas) {
      auto host = std::make_unique<TestCanvasHost>();
      _testCanvas = host.get();
      Platform::Engine::AddSystem(std::move(host));
    }
    if (!options.soundTrace.empty()) {
      auto trace = std::make_unique<SoundTrace>(options.soundTrace);
      if (!trace->ok()) throw std::runtime_error("cannot write the sound trace file " + options.soundTrace);
      Platform::Engine::AddSystem(std::move(trace));
    }
  }

  bool _started = false;
  TestCanvasHost* _testCanvas = nullptr;
  PlayLedger* _ledger = nullptr;
  Bot* _bot = nullptr;
};

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<Platform::OffscreenContext> context;  // outlives the run: its renderer is freed at Stop
  Run run(options, options.headlessWidth, options.headlessHeight);
  // The null renderer draws nothing; with drawing paused the frame skips even gathering the scene.
  auto nullRender = std::make_unique<Platform::RenderSystem>(
      std::make_unique<Platform::NullRenderer>(options.headlessWidth, options.headlessHeight));
  nullRender->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(nullRender));
  Platform::UiLayout::SetFrameLayout(false);  // nothing draws it; the bot lays it out when it looks
  run.StartGame();

  long long frames = 0;
  double firstFrame = 0.0;
  while (!s_stopRequested && !Platform::Application::quitRequested() && !TimeIsUp(options)) {
    Platform::Engine::Step(HeadlessStep);
    if (++frames == 1) firstFrame = Seconds(wallStart);
  }
  Platform::UiLayout::SetFrameLayout(true);
  int code = 0;
  if (!options.screenshot.empty() &&
      !CaptureOffscreen(options.screenshot, options.headlessWidth, options.headlessHeight, context, err)) {
    code = 1;
  }
  RunReport report = run.Report(frames, Seconds(wallStart));
  report.firstFrameSeconds = firstFrame;
  run.Stop();
  if (options.report == "json") out << report.ToJsonLine() << std::endl;
  if (LastFlushFailed(err)) code = 1;
  return code;
}

int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  RequireDisplay();
  std::unique_ptr<Platform::Window> window = Platform::Window::Open(
      Platform::WindowConfig{"Velmora", options.windowWidth, options.windowHeight, true});
  window->SetIcon((VelmoraLevels::LevelLoader::ContentRoot() / "icon" / "velmora.png").string());
  Run run(options, window->drawableWidth(), window->drawableHeight());
  auto render = std::make_unique<Platform::RenderSystem>(
      std::make_unique<Platform::GlRenderer>(window->drawableWidth(), window->drawableHeight(), true));
  render->SetSkipUnchangedFrames(true);  // a screen at rest keeps its picture
  Platform::Engine::AddSystem(std::move(render));
  Platform::Engine::AddSystem(std::make_unique<PausedScreen>());
  Platform::Audio::Init(options.mute);
  window->events().SetKeyHandler([&run](char key) { run.OnKey(key); });
  run.StartGame();

  long long frames = 0;
  double firstFrame = 0.0;
  auto last = std::chrono::steady_clock::now();
  while (!s_stopRequested && !Platform::Application::quitRequested() && !TimeIsUp(options)) {
    window->PumpEvents();
    if (window->quitRequested()) break;
    if (!window->visible()) {
      // Minimised or hidden: no frames, no game time; the clock restarts when it shows again.
      window->WaitWhileHidden();
      last = std::chrono::steady_clock::now();
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
    last = now;
    Platform::Engine::Step(dt);
    const Platform::RenderSystem* drawn = Platform::RenderSystem::Current();
    window->Present(!drawn || drawn->frameDrawn());
    if (++frames == 1) firstFrame = Seconds(wallStart);
  }
  int code = 0;
  if (!options.screenshot.empty()) {
    Platform::RenderSystem* render = Platform::RenderSystem::Current();
    if (!render || render->framesDrawn() == 0 || !render->CaptureScreen(options.screenshot)) {
      err << "Cannot write the screenshot " << options.screenshot << "\n";
      code = 1;
    }
  }
  RunReport report = run.Report(frames, Seconds(wallStart));
  report.firstFrameSeconds = firstFrame;
  run.Stop();  // quit callbacks and the store's last flush, while the window's context still stands
  Platform::Audio::Shutdown();
  if (options.report == "json") out << report.ToJsonLine() << std::endl;
  if (LastFlushFailed(err)) code = 1;
  return code;
}

}  // namespace

void RequestStop() { s_stopRequested = true; }

int RunSession(const AppOptions& options, std::ostream& out, std::ostream& err) {
  s_stopRequested = false;
  if (!LocateContent(err)) return 1;
  if (!PrepareRunLevel(options.level, err)) return 1;
  if (!MakeDataDirectory(options.dataDir, err) || !ScreenshotPlaceExists(options.screenshot, err)) return 1;
  try {
    // A second copy is refused before it opens a window; the store takes the lock for good when it opens.
    { const Platform::DirectoryLock probe(options.dataDir); }
    return options.headless ? RunHeadless(options, out, err) : RunWindow(options, out, err);
  } catch (const Platform::WindowError& e) {
    err << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "velmora: " << e.what() << "\n";
  }
  return 1;
}

}  // namespace VelmoraApp

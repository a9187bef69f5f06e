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

#include <sys/stat.h>

#include "ContentDirectory.h"
#include "FoodIconCapture.h"
#include "GameRun.h"
#include "OffscreenCapture.h"
#include "WindowSession.h"
#include "levels/LevelLoader.h"
#include "platform/core/FileAccess.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiLayout.h"
#include "platform/store/DirectoryLock.h"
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
  // A link whose folder is gone (a moved or unmounted disk) would only answer "File exists".
  if (fs::is_symlink(dir, ec) && !fs::exists(dir, ec)) {
    err << "Cannot use the data directory " << dir << ": it is a symbolic link to " << fs::read_symlink(dir, ec).string()
        << ", which does not exist (a moved folder or a disk not mounted?)\n";
    return false;
  }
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
  struct stat info {};
  if (ec || ::stat(file.c_str(), &info) != 0) {
    err << "--level " << level << ": no such level file (" << file.string() << ")\n";
    return false;
  }
  // By its type, before it is opened: a FIFO would block the start.
  if (!S_ISREG(info.st_mode)) {
    err << "--level " << level << ": expected a level file, got " << Platform::FileAccess::KindOf(info.st_mode) << "\n";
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

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<Platform::OffscreenContext> context;  // outlives the run: its renderer is freed at Stop
  GameRun run(options, options.headlessWidth, options.headlessHeight);
  // The null renderer draws nothing; with drawing paused the frame skips even gathering the scene.
  auto nullRender = std::make_unique<Platform::RenderSystem>(
      std::make_unique<Platform::NullRenderer>(options.headlessWidth, options.headlessHeight));
  nullRender->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(nullRender));
  Platform::UiLayout::SetFrameLayout(false);  // nothing draws it; the bot lays it out when it looks
  run.StartGame();

  long long frames = 0;
  double firstFrame = 0.0;
  // A restaurant that does not open ends the run at once: nobody is there to read a screen.
  const std::string& levelFault = Platform::SceneManager::LoadFailure();
  while (!s_stopRequested && !Platform::Application::quitRequested() && !TimeIsUp(options) && levelFault.empty()) {
    Platform::Engine::Step(HeadlessStep);
    if (++frames == 1) firstFrame = Seconds(wallStart);
  }
  Platform::UiLayout::SetFrameLayout(true);
  int code = 0;
  if (!levelFault.empty()) {
    err << "velmora: " << levelFault << "\n";
    code = 1;
  }
  if (!options.screenshot.empty() &&
      !CaptureOffscreen(options.screenshot, options.headlessWidth, options.headlessHeight, context, err)) {
    code = 1;
  }
  RunReport report = run.Report(frames, Seconds(wallStart));
  report.firstFrameSeconds = firstFrame;
  run.Stop();
  if (options.report == "json") out << report.ToJsonLine() << std::endl;
  if (run.OutputFailed(err)) code = 1;
  if (LastFlushFailed(err)) code = 1;
  return code;
}

int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
  WindowSession session(options);
  while (!s_stopRequested && session.Frame()) {
  }
  return session.Finish(out, err);
}

}  // namespace

void RequestStop() { s_stopRequested = true; }

int RunSession(const AppOptions& options, std::ostream& out, std::ostream& err) {
  s_stopRequested = false;
  if (!LocateContent(err)) return 1;
  if (!options.captureFoodIcons.empty()) return CaptureFoodIcons(options.captureFoodIcons, out, err);
  if (!PrepareRunLevel(options.level, err)) return 1;
  try {
    // Before anything is made in the data directory: a start that cannot show a window leaves nothing behind.
    if (!options.headless) RequireDisplay();
  } catch (const Platform::WindowError& e) {
    err << e.what() << "\n";
    return 1;
  }
  if (!MakeDataDirectory(options.dataDir, err) || !ScreenshotPlaceExists(options.screenshot, err)) return 1;
  try {
    // A second copy is refused before it opens a window; the store takes the lock for good when it opens.
    Platform::DirectoryLock::RefuseIfHeld(options.dataDir);
    return options.headless ? RunHeadless(options, out, err) : RunWindow(options, out, err);
  } catch (const Platform::WindowError& e) {
    err << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "velmora: " << e.what() << "\n";
  }
  return 1;
}

}  // namespace VelmoraApp

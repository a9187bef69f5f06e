#include "Session.h"

#include <atomic>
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
#include "HeadlessSession.h"
#include "WindowSession.h"
#include "levels/LevelLoader.h"
#include "platform/core/FileAccess.h"
#include "platform/store/DirectoryLock.h"
#include "platform/window/WindowError.h"

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> s_stopRequested{false};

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
  HeadlessSession session(options);
  while (!s_stopRequested && session.Frame()) {
  }
  return session.Finish(out, err);
}

int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
  WindowSession session(options);
  while (!s_stopRequested && session.Frame()) {
  }
  return session.Finish(out, err);
}

// The start's checks after the content is found: the level of --level, a display for the window, the
// data directory (made, and held by no other copy) and the screenshot's folder.
bool PrepareStart(const AppOptions& options, std::ostream& err) {
  if (!PrepareRunLevel(options.level, err)) return false;
  try {
    // Before anything is made in the data directory: a start that cannot show a window leaves nothing behind.
    if (!options.headless) RequireDisplay();
  } catch (const Platform::WindowError& e) {
    err << e.what() << "\n";
    return false;
  }
  if (!MakeDataDirectory(options.dataDir, err) || !ScreenshotPlaceExists(options.screenshot, err)) return false;
  try {
    // A second copy is refused before it opens a window; the store takes the lock for good when it opens.
    Platform::DirectoryLock::RefuseIfHeld(options.dataDir);
  } catch (const std::exception& e) {
    err << "velmora: " << e.what() << "\n";
    return false;
  }
  return true;
}

}  // namespace

void RequestStop() { s_stopRequested = true; }

bool PrepareSession(const AppOptions& options, std::ostream& err) {
  return LocateContent(err) && PrepareStart(options, err);
}

int RunSession(const AppOptions& options, std::ostream& out, std::ostream& err) {
  s_stopRequested = false;
  if (!LocateContent(err)) return 1;
  if (!options.captureFoodIcons.empty()) return CaptureFoodIcons(options.captureFoodIcons, out, err);
  if (!PrepareStart(options, err)) return 1;
  try {
    return options.headless ? RunHeadless(options, out, err) : RunWindow(options, out, err);
  } catch (const Platform::WindowError& e) {
    err << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "velmora: " << e.what() << "\n";
  }
  return 1;
}

}  // namespace VelmoraApp

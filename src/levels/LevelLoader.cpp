/*
 * Finds the file behind a scene path, reads it within the size limit and hands its text to
 * LevelBuilder, either to build the level or only to check it. Scene paths must resolve inside the
 * content directory, except that of the run's level, which SetRunLevel may place anywhere. That
 * state and the content override belong to the current engine world. Install hooks loading and
 * checking into SceneManager.
 */
#include "levels/LevelLoader.h"

#include <cstdlib>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/LevelFileException.h"
#include "levels/LevelLimits.h"
#include "platform/core/FileAccess.h"
#include "platform/core/EngineWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace VelmoraLevels {

namespace fs = std::filesystem;

namespace {

// The engine world's content directory (when set) and its run's level: the level's scene path, and
// its file when that lies outside the content directory.
struct LevelPlaces {
  // Empty while no override is set.
  fs::path rootOverride;
  std::string runScene;
  fs::path runFileOutsideContent;
};

fs::path& RootOverride() { return Platform::InWorld<LevelPlaces>().rootOverride; }

std::string& RunScene() { return Platform::InWorld<LevelPlaces>().runScene; }

fs::path& RunFileOutsideContent() { return Platform::InWorld<LevelPlaces>().runFileOutsideContent; }

// Reports a file that cannot be read or is too big as a LevelFileException that carries the file's
// name.
std::string ReadLevelText(const fs::path& file, const std::string& name, const std::string& shownPath) {
  // With the error code a missing file does not throw here; the read below then reports it as a
  // level fault.
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(file, error);
  if (!error) LevelLimits::RequireSize(name, bytes);
  try {
    // Refuses a FIFO or device by its type before reading, and reads no more than the limit.
    return Platform::FileAccess::ReadRegular(file, LevelLimits::MaxFileBytes);
  } catch (const Platform::FileAccessError& refused) {
    if (!error && bytes > LevelLimits::MaxFileBytes) LevelLimits::RequireSize(name, bytes);
    throw LevelFileException(name, "expected a readable level file at " + shownPath + " (" + refused.what() + ")");
  }
}

// Accepts "levels/a.json" but not "levels//a.json", "levels/../a.json" or a backslash, which is a
// separator on Windows.
bool HasOnlyPlainParts(const std::string& relative) {
  if (relative.empty() || relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  // The "<=" matters for a slash at the end: "levels/" leaves start at 7, equal to the size, and
  // the empty last part is seen and refused.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

// The override wins over VELMORA_CONTENT, which wins over "content" in the working directory; an
// empty variable counts as unset. Worked out anew on each call.
fs::path LevelLoader::ContentRoot() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("VELMORA_CONTENT"); env && *env) return fs::path(env);
  return fs::current_path() / "content";
}

// An empty path takes the override away again.
void LevelLoader::SetContentRoot(fs::path root) { RootOverride() = std::move(root); }

// Judges the text alone and never touches the disk, so a good path may still name no file.
bool LevelLoader::IsLevelPath(const std::string& scenePath) {
  const std::string prefix = ScenePrefix;
  // The 5 is the length of ".json": at least one more character must stand between prefix and
  // ending.
  if (scenePath.size() <= prefix.size() + 5 || scenePath.compare(0, prefix.size(), prefix) != 0) return false;
  if (scenePath.compare(scenePath.size() - 5, 5, ".json") != 0) return false;
  return HasOnlyPlainParts(scenePath.substr(std::string("content/").size()));
}

fs::path LevelLoader::Resolve(const std::string& scenePath) {
  if (!IsLevelPath(scenePath)) {
    throw LevelFileException(scenePath, "expected a level path of the form content/levels/<name>.json inside the "
                                        "game's content directory");
  }
  // Both sides have their links resolved, or a linked content directory would make its own files
  // look foreign. The weak form accepts a missing file, which is then reported when it is read.
  const fs::path root = fs::weakly_canonical(ContentRoot());
  const fs::path file = fs::weakly_canonical(root / scenePath.substr(std::string("content/").size()));
  // Links inside the content directory must not lead out of it either.
  const fs::path relative = file.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") {
    throw LevelFileException(scenePath, "expected a file inside the game's content directory");
  }
  return file;
}

bool LevelLoader::IsRunOutsideContent(const std::string& scenePath) {
  return !RunFileOutsideContent().empty() && scenePath == RunScene();
}

// The run's outside file must be asked for first, since Resolve refuses paths that are not level
// paths.
fs::path LevelLoader::FileOf(const std::string& scenePath) {
  return IsRunOutsideContent(scenePath) ? RunFileOutsideContent() : Resolve(scenePath);
}

// A file that cannot be read gives a list with that one message, so callers handle both kinds of
// trouble alike.
std::vector<std::string> LevelLoader::Faults(const fs::path& file, const std::string& shownPath) {
  const std::string name = file.filename().string();
  try {
    return LevelBuilder::Standard().Check(name, ReadLevelText(file, name, shownPath));
  } catch (const LevelFileException& error) {
    return {error.what()};
  }
}

void LevelLoader::Load(const std::string& scenePath) {
  const fs::path file = FileOf(scenePath);
  const std::string name = file.filename().string();
  LevelBuilder::Standard().BuildFromText(name, ReadLevelText(file, name, scenePath));
}

// An empty answer means no faults; several are joined with "; ".
std::string LevelLoader::Check(const std::string& scenePath) {
  if (!IsLevelPath(scenePath) && !IsRunOutsideContent(scenePath)) return "not a level of the game's content";
  std::vector<std::string> faults;
  try {
    faults = Faults(FileOf(scenePath), scenePath);
  } catch (const LevelFileException& error) {
    return error.what();  // a path that leads out of the content directory
  }
  std::string joined;
  for (const std::string& fault : faults) joined += (joined.empty() ? "" : "; ") + fault;
  return joined;
}

// Compares against the content directory as it is now, so SetContentRoot must come first.
void LevelLoader::SetRunLevel(const fs::path& file) {
  // Cleared before anything else, so an empty path leaves no run level and an old outside file
  // cannot linger.
  RunScene().clear();
  RunFileOutsideContent().clear();
  if (file.empty()) return;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(file));
  const fs::path levels = fs::weakly_canonical(ContentRoot() / "levels");
  const std::string scene = ScenePrefix + canonical.filename().string();
  // A file directly in the levels directory gets its usual scene path. Others, those in its
  // subdirectories included, are kept by their full path as outside files.
  if (canonical.parent_path() == levels && IsLevelPath(scene)) {
    RunScene() = scene;
    return;
  }
  RunScene() = canonical.string();
  RunFileOutsideContent() = canonical;
}

const std::string& LevelLoader::RunLevel() { return RunScene(); }

// Takes a file from anywhere; it need not be in the content directory or be the run's level.
std::vector<std::string> LevelLoader::CheckFile(const fs::path& file) { return Faults(file, file.string()); }

// The run's level is looked up at each call, so it may be set before or after this. An unknown
// path is logged and answers false, while a bad level file leaves Load as an exception.
void LevelLoader::Install() {
  Platform::SceneManager::RegisterLoader(
      [](const std::string& path) {
        if (!IsLevelPath(path) && !IsRunOutsideContent(path)) {
          Platform::Log::Error("Scene '" + path + "' is not a level of the game's content");
          return false;
        }
        Load(path);
        return true;
      },
      &LevelLoader::Check);
}

}  // namespace VelmoraLevels

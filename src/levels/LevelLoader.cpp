#include "levels/LevelLoader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/LevelFileException.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace VelmoraLevels {

namespace fs = std::filesystem;

namespace {

fs::path& RootOverride() {
  static fs::path root;
  return root;
}

bool HasOnlyPlainParts(const std::string& relative) {
  if (relative.empty() || relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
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

fs::path LevelLoader::ContentRoot() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("VELMORA_CONTENT"); env && *env) return fs::path(env);
  return fs::current_path() / "content";
}

void LevelLoader::SetContentRoot(fs::path root) { RootOverride() = std::move(root); }

bool LevelLoader::IsLevelPath(const std::string& scenePath) {
  const std::string prefix = ScenePrefix;
  if (scenePath.size() <= prefix.size() + 5 || scenePath.compare(0, prefix.size(), prefix) != 0) return false;
  if (scenePath.compare(scenePath.size() - 5, 5, ".json") != 0) return false;
  return HasOnlyPlainParts(scenePath.substr(std::string("content/").size()));
}

fs::path LevelLoader::Resolve(const std::string& scenePath) {
  if (!IsLevelPath(scenePath)) {
    throw LevelFileException(scenePath, "expected a level path of the form content/levels/<name>.json inside the "
                                        "game's content directory");
  }
  const fs::path root = fs::weakly_canonical(ContentRoot());
  const fs::path file = fs::weakly_canonical(root / scenePath.substr(std::string("content/").size()));
  // Links inside the content directory must not lead out of it either.
  const fs::path relative = file.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") {
    throw LevelFileException(scenePath, "expected a file inside the game's content directory");
  }
  return file;
}

std::string LevelLoader::ReadText(const std::string& scenePath, std::string& fileName) {
  const fs::path file = Resolve(scenePath);
  fileName = file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LevelFileException(fileName, "expected a readable level file at " + scenePath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void LevelLoader::Load(const std::string& scenePath) {
  std::string name;
  const std::string text = ReadText(scenePath, name);
  LevelBuilder::Standard().BuildFromText(name, text);
}

std::string LevelLoader::Check(const std::string& scenePath) {
  if (!IsLevelPath(scenePath)) return "not a level of the game's content";
  std::vector<std::string> faults;
  try {
    std::string name;
    const std::string text = ReadText(scenePath, name);
    faults = LevelBuilder::Standard().Check(name, text);
  } catch (const LevelFileException& error) {
    return error.what();
  }
  std::string joined;
  for (const std::string& fault : faults) joined += (joined.empty() ? "" : "; ") + fault;
  return joined;
}

void LevelLoader::Install() {
  Platform::SceneManager::RegisterLoader(
      [](const std::string& path) {
        Load(path);
        return true;
      },
      &LevelLoader::Check);
}

}  // namespace VelmoraLevels

#pragma once
// Opens level files by their scene path ("content/levels/restaurant1.json") and builds them. Only
// files inside the game's content directory are opened; any path that leaves it is refused.
#include <filesystem>
#include <string>

namespace VelmoraLevels {

class LevelLoader {
public:
  static constexpr const char* ScenePrefix = "content/levels/";

  // The content directory: VELMORA_CONTENT when set, else "content" under the working directory.
  static std::filesystem::path ContentRoot();
  static void SetContentRoot(std::filesystem::path root);

  // Whether the scene path has the form of a level path (does not look at the disk).
  static bool IsLevelPath(const std::string& scenePath);
  // The file of a level path; a LevelFileException for a path of another form or one that leaves the
  // content directory.
  static std::filesystem::path Resolve(const std::string& scenePath);
  // Reads and builds the level; faults of the file are a LevelFileException naming it.
  static void Load(const std::string& scenePath);

  // Registers Load as the scene loader for level paths (other paths are refused with a log line).
  static void Install();
};

}  // namespace VelmoraLevels

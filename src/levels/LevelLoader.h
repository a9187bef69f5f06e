#pragma once
// Opens level files by their scene path ("content/levels/restaurant1.json") and builds them. Only
// files inside the game's content directory are opened; any path that leaves it is refused, except
// the one level file a run was started with (SetRunLevel), which may lie anywhere.
// It is also the persistent singleton that switches levels and remembers the one played last under
// "LevelSaveKey" (SavedLevel, LoadLevel; see LevelLoaderScene.cpp).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "services/Singleton.h"

namespace VelmoraLevels {

class LevelLoader : public TypedSingleton::Singleton<LevelLoader> {
public:
  static constexpr const char* ScenePrefix = "content/levels/";
  static constexpr const char* LevelSaveKey = "LevelSaveKey";

  // The scene path stored under "LevelSaveKey"; none when the key is absent.
  std::optional<std::string> SavedLevel() const;
  // Stores the path under "LevelSaveKey" (no flush), then loads that scene at once in place of every
  // open scene. False when the scene was refused (the open scene stays when the check refused it);
  // "LevelSaveKey" then keeps the level it held before.
  bool LoadLevel(const std::string& path);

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
  // Every fault of the level at the path ("<file>: <path>: <message>", joined by "; "), or "" when it
  // can be built. Builds nothing.
  static std::string Check(const std::string& scenePath);

  // The level file this run plays instead of the remembered one (the command line's --level). It is
  // played, not remembered: nothing is stored for it. A file in the content directory's levels folder
  // plays under its usual scene path; a file elsewhere (a designer's new level) under its absolute
  // path, which the scene loader accepts for this run only. An empty path clears it.
  static void SetRunLevel(const std::filesystem::path& file);
  // The scene path of the run's level; "" when the run plays the remembered level.
  static const std::string& RunLevel();
  // Every fault of a level file as "<file>: <path>: <message>", without building it; empty when the
  // file loads. A file that cannot be read, or is too big, is one fault.
  static std::vector<std::string> CheckFile(const std::filesystem::path& file);

  // Registers Load as the scene loader and Check as its checker: a path of another form, or a level
  // file with faults, is refused with a log line before the open scene is touched.
  static void Install();

private:
  // The file a scene path opens: the run's level file outside the content directory, or the resolved
  // file inside it.
  static std::filesystem::path FileOf(const std::string& scenePath);
  // Whether the scene path is this run's level file from outside the content directory.
  static bool IsRunOutsideContent(const std::string& scenePath);
  // Every fault of the level file, naming it by `shownPath` when it cannot be read.
  static std::vector<std::string> Faults(const std::filesystem::path& file, const std::string& shownPath);
};

}  // namespace VelmoraLevels

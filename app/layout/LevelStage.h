#pragma once
// LevelStage: one level file opened on a fresh headless engine at a chosen window size, either as a
// new player first sees it or with every buy zone already bought (as a save that has bought them all
// restores it). The layout check and the screenshot tour look at the floor through it. Only one stage
// runs at a time; it owns the engine from its construction to its destruction.
#include <filesystem>
#include <cstdint>
#include <string>

#include "platform/json/JsonValue.h"

namespace VelmoraApp {

struct StageSettings {
  std::filesystem::path levelFile;
  int width = 1080;
  int height = 1920;
  bool everythingBought = false;
  std::uint32_t seed = 1;
  // A level list (levels.json in a content folder) to play instead of a list of this one level: the
  // stage opens its first level from that folder, and the restaurant map lists its restaurants.
  // levelFile is then not read; LevelStage::FirstLevelFile tells the file opened.
  std::filesystem::path levelList{};
};

class LevelStage {
public:
  // Opens the level and lets its first second pass. A missing or unreadable file is a
  // std::runtime_error naming it; faults of the level are the loader's LevelFileException.
  explicit LevelStage(const StageSettings& settings);
  ~LevelStage();
  LevelStage(const LevelStage&) = delete;
  LevelStage& operator=(const LevelStage&) = delete;

  const StageSettings& Settings() const { return _settings; }
  // The level file's text as read, for what the scene does not keep (the zone groups).
  const Platform::JsonValue& Level() const { return _level; }
  std::string FileName() const { return _settings.levelFile.filename().string(); }

  // The file of a level list's first level.
  static std::filesystem::path FirstLevelFile(const std::filesystem::path& levelList);

  // Steps the game by n frames of 1/60 s.
  static void Frames(int n);

private:
  void Close();

  StageSettings _settings;
  Platform::JsonValue _level;
  std::filesystem::path _scratch;  // the run's store and a content folder holding the level
  std::filesystem::path _contentRoot;
  bool _running = false;
};

}  // namespace VelmoraApp

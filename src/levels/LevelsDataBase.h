#pragma once
// The designer's list of levels, in order: the first is the starting level, and the selection screen
// shows and sells them in this order. Read from levels.json at the top of the content directory:
//   {"levels":[{"id":"...","name":"...","icon":"<sprite>","price":"<suffix amount>",
//               "scene":"content/levels/<file>.json"}, ...]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "levels/LevelData.h"

namespace VelmoraLevels::Data {

class LevelsDataBase {
public:
  static constexpr const char* FileName = "levels.json";  // at the top of the content directory

  LevelsDataBase() = default;
  explicit LevelsDataBase(std::vector<LevelData> data) : _data(std::move(data)) {}

  const std::vector<LevelData>& Data() const { return _data; }
  // The starting level; InvalidOperationException for an empty database.
  const LevelData& First() const;
  // The level whose scene path equals `scenePath`, or nullptr.
  const LevelData* FindByScene(const std::string& scenePath) const;

  // Reads and checks a database text. Every fault (at least one level, unique non-empty IDs, a price in
  // the suffix form, a level path for every scene) is collected into one LevelFileException.
  static std::shared_ptr<const LevelsDataBase> FromText(const std::string& fileName, std::string_view text);
  // The game's own database under the content directory.
  static std::shared_ptr<const LevelsDataBase> LoadDefault();

private:
  std::vector<LevelData> _data;
};

}  // namespace VelmoraLevels::Data

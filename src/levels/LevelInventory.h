#pragma once
// The levels the player has bought, kept in the store under "LevelInventory" as
// {"_unlockedLevels":["<id>",...]} in the order they were bought. Users make a fresh inventory,
// Load it, work on it and Save it; no inventory object lives between uses.
#include <string>
#include <vector>

namespace VelmoraLevels {

class LevelInventory {
public:
  static constexpr const char* SaveKey = "LevelInventory";

  LevelInventory() = default;

  int Count() const { return static_cast<int>(_unlockedLevels.size()); }
  bool Contains(const std::string& levelID) const;
  // Appends the ID; "Level <id> already unlocked" (InvalidOperationException) when it is there. Does
  // not save.
  void Add(const std::string& levelId);
  // Stores the inventory's text (no flush).
  void Save() const;
  // Replaces the list by the stored one when the key exists; a stored text that is not an inventory
  // is a FormatException and changes nothing.
  void Load();

  const std::vector<std::string>& UnlockedLevels() const { return _unlockedLevels; }
  std::string ToJson() const;
  static LevelInventory FromJson(const std::string& text);

private:
  std::vector<std::string> _unlockedLevels;
};

}  // namespace VelmoraLevels

#pragma once
// An upgradable time of a level file, as a chef's cooking time and a host's pace are written:
//   {"guid": "r1-cook-sushi", "levels": [{"seconds": 4}, {"price": "45", "seconds": 3.2}, ...]}
// The guid is declared as a store key (the saved level lives there); every level's seconds must lie
// within what the saved model takes (0.1 to 3600).
#include <string>
#include <vector>
#include "levels/KitchenDesc.h"
#include "platform/json/JsonValue.h"

namespace VelmoraLevels {

class LevelContext;

struct TimeLevels {
  std::string guid;
  std::vector<CookingLevelDesc> levels;
};

// Reads `owner`'s member `member` (required) at `place` (the place of its table in the level format,
// e.g. "/chefs/*/cookingTime"); `noun` names the time in faults ("cooking time"). Faults go to the
// context. False when anything was wrong.
bool ReadTimeLevels(const Platform::JsonValue& owner, const std::string& ownerPath, const char* member, const std::string& noun,
                    const std::string& place, TimeLevels& out, LevelContext& context);

}  // namespace VelmoraLevels

#pragma once
// The kitchen as read from a level file: chefs with their recipes and cooking-time levels.
#include <string>
#include <utility>
#include <vector>
#include "levels/IconPainter.h"
#include "platform/core/Math.h"

namespace VelmoraLevels {

struct RecipeDesc {
  std::string itemID;
  std::string name;
  std::string icon;
  Platform::Color color{1.0f, 0.6f, 0.3f, 1.0f};
  std::vector<std::pair<std::string, std::string>> levels;  // (price to reach, dish price), suffix form
  DishShape shape = DishShape::Round;                       // how the dish looks on the belt and in its icon
};

struct CookingLevelDesc {
  std::string price;  // suffix form
  float seconds = 1.0f;
};

struct ChefDesc {
  std::string id;
  std::string name;
  std::string icon;
  Platform::Vector3 position{0.0f};
  float rotationY = 0.0f;  // degrees about the vertical axis
  Platform::Color color{0.95f, 0.95f, 0.95f, 1.0f};
  Platform::Vector3 counter{0.0f, 0.9f, 1.0f};  // the counter spot, relative to the chef
  std::string cookingTimeGuid;
  std::vector<CookingLevelDesc> cookingLevels;
  std::vector<RecipeDesc> recipes;  // the first is the default recipe
};

}  // namespace VelmoraLevels

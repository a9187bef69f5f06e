#pragma once
// The food capture scene: every dish of the game's levels alone in front of a camera that draws into
// a 256 x 256 picture, a stand under them that the capture hides, and a button that starts a run.
// A run writes <savePath><icon>.png for each dish: the icons the interface shows. A dish without an
// icon (the member is optional) has no picture to write and is left out.
#include <string>
#include <vector>
#include "levels/LevelsDataBase.h"

namespace VelmoraUtils {

class ScrenshotFoodPresenter;

// A dish's icon and where it is set: the level file and the recipe's item ID.
struct DishIcon {
  std::string icon;
  std::string scenePath;
  std::string itemID;
};

class FoodCaptureScene {
public:
  static constexpr int PictureSize = 256;

  // The dishes of every level of the database (each icon once, in level and recipe order).
  static ScrenshotFoodPresenter& Build(const VelmoraLevels::Data::LevelsDataBase& levels, const std::string& savePath);
  // The icons that a run over these levels writes, each with the first dish that names it.
  static std::vector<DishIcon> Icons(const VelmoraLevels::Data::LevelsDataBase& levels);
};

}  // namespace VelmoraUtils

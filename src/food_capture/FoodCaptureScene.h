#pragma once
// The food capture scene: every dish of the game's levels alone in front of a camera that draws into
// a 256 x 256 picture, a stand under them that the capture hides, and a button that starts a run.
// A run writes <savePath><icon>.png for each dish: the icons the interface shows.
#include <string>
#include <vector>
#include "levels/LevelsDataBase.h"

namespace VelmoraUtils {

class ScrenshotFoodPresenter;

class FoodCaptureScene {
public:
  static constexpr int PictureSize = 256;

  // The dishes of every level of the database (each icon once, in level and recipe order).
  static ScrenshotFoodPresenter& Build(const VelmoraLevels::Data::LevelsDataBase& levels, const std::string& savePath);
  // The icon names that a run over these levels writes.
  static std::vector<std::string> Icons(const VelmoraLevels::Data::LevelsDataBase& levels);
};

}  // namespace VelmoraUtils

#pragma once
// The level sections of the upgrade screen, the level selection button and the tutorial. They run
// after the kitchen and the guests are built, in this order:
//   chef upgrades   —             the upgrade screen's handler and the chef tap mediator
//   level select    "levelSelect" the level selection button and its screen
//   tutorial        "tutorial"    the stage list with its conditions and views, and its analytics
#include <memory>
#include "levels/LevelSection.h"

namespace VelmoraLevels {

std::unique_ptr<LevelSection> CreateChefUpgradeSection();
std::unique_ptr<LevelSection> CreateLevelSelectSection();
std::unique_ptr<LevelSection> CreateTutorialSection();

}  // namespace VelmoraLevels

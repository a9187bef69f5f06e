#pragma once
// Templates of the level selection: the open button's animator (hidden until "Show", pulsing while
// "Attention"), the screen with its list and close button, and one row.
#include <memory>
#include "levels/LevelsDataBase.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Prefab.h"

namespace VelmoraLevels {

class LevelSelectTemplates {
public:
  static std::shared_ptr<const Platform::AnimatorController> OpenButtonController();
  static Platform::PrefabPtr Screen(std::shared_ptr<const Data::LevelsDataBase> levels);
  static Platform::PrefabPtr Row();
};

}  // namespace VelmoraLevels

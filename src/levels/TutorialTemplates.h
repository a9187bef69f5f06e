#pragma once
// Templates of the tutorial's hints: the arrow that points at things on the floor, and the highlight
// overlay over the chef upgrade screen with the slots of its two upgrade buttons.
#include "platform/scene/Prefab.h"

namespace VelmoraLevels {

class TutorialTemplates {
public:
  static Platform::PrefabPtr Arrow();
  static Platform::PrefabPtr ChefOverlay();
};

}  // namespace VelmoraLevels

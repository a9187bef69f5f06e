#pragma once
// Templates of the chef upgrade screen: the screen with its portrait, name, list and close button, the
// recipe row, the cooking-time row, the spacer line and the click burst of the buttons. Built in code
// so that a look can be given to them without touching the flow.
#include "platform/scene/Prefab.h"

namespace VelmoraView {

class UpgradeScreenTemplates {
public:
  static Platform::PrefabPtr Screen();
  static Platform::PrefabPtr RecipeRow();
  static Platform::PrefabPtr CookTimeRow();
  static Platform::PrefabPtr SpaceLine();
  static Platform::PrefabPtr ClickBurst();
};

}  // namespace VelmoraView

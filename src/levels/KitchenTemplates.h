#pragma once
// The templates of the kitchen, built in code from level data: a chef (figure, work table with its
// three props, counter spot, dialog bubble), a dish per recipe, a belt slot, and the bursts. Each is
// made of simple coloured shapes; names of the parts are stable so a window look can dress them.
#include <memory>
#include "levels/KitchenDesc.h"
#include "platform/core/Math.h"
#include "platform/math/BezierPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "presenter/FoodPresenter.h"
#include "presenter/RecipeData.h"

namespace VelmoraLevels {

class KitchenTemplates {
public:
  // Part names inside a chef.
  static constexpr const char* Figure = "Figure";
  static constexpr const char* WorkTable = "WorkTable";
  static constexpr const char* Bowl = "Bowl";
  static constexpr const char* Fish = "Fish";
  static constexpr const char* SculptPiece = "SculptPiece";
  static constexpr const char* Counter = "Counter";
  static constexpr const char* Dialog = "Dialog";
  // The band of a table part's belt.
  static constexpr const char* BeltRibbon = "Ribbon";
  // What a chair's eating trigger notices of a dish: a ball this far above the dish's base.
  static constexpr float DishColliderRadius = 0.2f;
  static constexpr float DishColliderHeight = 0.1f;
  // Half the width of the belt, rails included: nothing should stand nearer its path than this.
  static constexpr float BeltHalfWidth = 0.42f;

  static Platform::PrefabPtr Dish(const RecipeDesc& recipe, std::shared_ptr<const VelmoraPresenter::FoodPresenter::Metadata> meta);
  static std::shared_ptr<const VelmoraPresenter::RecipeData> Recipes(const ChefDesc& chef);
  static Platform::PrefabPtr Chef(const ChefDesc& chef);
  static Platform::PrefabPtr BeltSlot();
  // Lays the belt's band and rails along a table part's closed path, as children of the part.
  static void BuildBeltRibbon(Platform::GameObject& part, const Platform::BezierPath& path);
  // The burst over a zone just bought, and the puff at the counter when a dish reaches the belt.
  static Platform::PrefabPtr BuyBurst();
  static Platform::PrefabPtr CookPoof();
  // The grey puff where a dish leaves a full belt that nobody eats from (FullBeltClearing).
  static Platform::PrefabPtr DiscardPuff();
};

}  // namespace VelmoraLevels

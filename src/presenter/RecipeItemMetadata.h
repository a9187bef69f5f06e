#pragma once
// Names a recipe for other features: its item ID and the dish's display data (shared, not copied).
#include <memory>
#include <string>
#include "presenter/FoodPresenter.h"

namespace VelmoraPresenter {

struct RecipeItemMetadata {
  std::string ItemID;
  std::shared_ptr<const FoodPresenter::Metadata> FoodMeta;
};

}  // namespace VelmoraPresenter

#pragma once
// The component on every dish template and on each dish made from it: the dish's display data and,
// once cooked, the dish model.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include "model/Food.h"
#include "platform/core/BigInteger.h"
#include "platform/scene/Component.h"
#include "presenter/DisplayMetadata.h"

namespace VelmoraPresenter {

class FoodPresenter : public Platform::Component {
public:
  // The dish's display name and icon.
  using Metadata = DisplayMetadata;

  explicit FoodPresenter(std::shared_ptr<const Metadata> metadata = nullptr);

  // The item ID of the cooked dish; NullReferenceException on a template (no dish yet).
  const std::string& GUID() const;
  // What the dish is worth; NullReferenceException on a template.
  const Platform::BigInteger& CurrentCost() const;
  const Metadata& Meta() const;
  bool HasFood() const { return _food.has_value(); }

  void Init(const VelmoraModel::Food& food) { _food = food; }

private:
  const VelmoraModel::Food& CookedFood() const;

  std::shared_ptr<const Metadata> _metadata;
  std::optional<VelmoraModel::Food> _food;
};

}  // namespace VelmoraPresenter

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

namespace VelmoraPresenter {

class FoodPresenter : public Platform::Component {
public:
  // A dish's display name and icon (a sprite name).
  class Metadata {
  public:
    Metadata() = default;
    Metadata(std::string name, std::string icon) : _name(std::move(name)), _icon(std::move(icon)) {}
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }

  private:
    std::string _name;
    std::string _icon;
  };

  explicit FoodPresenter(std::shared_ptr<const Metadata> metadata = nullptr);

  // The item ID of the cooked dish; NullReferenceException on a template (no dish yet).
  const std::string& GUID() const;
  // What the dish is worth; NullReferenceException on a template.
  const Platform::BigInteger& CurrentCost() const;
  const Metadata& Meta() const;
  const std::shared_ptr<const Metadata>& SharedMeta() const { return _metadata; }
  bool HasFood() const { return _food.has_value(); }

  void Init(const VelmoraModel::Food& food) { _food = food; }

private:
  const VelmoraModel::Food& CookedFood() const;

  std::shared_ptr<const Metadata> _metadata;
  std::optional<VelmoraModel::Food> _food;
};

}  // namespace VelmoraPresenter

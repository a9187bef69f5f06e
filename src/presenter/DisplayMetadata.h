#pragma once
// A display name and an icon (a sprite name): what the chefs and the dishes show of themselves
// (ChefPresenter::Metadata and FoodPresenter::Metadata are this type).
#include <string>
#include <utility>

namespace VelmoraPresenter {

class DisplayMetadata {
public:
  DisplayMetadata() = default;
  DisplayMetadata(std::string name, std::string icon) : _name(std::move(name)), _icon(std::move(icon)) {}
  const std::string& Name() const { return _name; }
  const std::string& Icon() const { return _icon; }

private:
  std::string _name;
  std::string _icon;
};

}  // namespace VelmoraPresenter

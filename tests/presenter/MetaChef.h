#pragma once
// A chef built in code for the upgrade and tutorial tests: three recipes of three levels (soup, unlocked
// from the start; pie; tart) and a cooking time of three levels (4 s, 3 s, 2 s; 25 and 45 coins).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "presenter/ChefPresenter.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/RecipeData.h"

namespace MetaChef {

using VelmoraCurrency::Utils::SerializableBigInteger;
using VelmoraPresenter::PriceData;

inline VelmoraPresenter::RecipeData::RecipeItemData Recipe(const std::string& id, std::vector<std::pair<const char*, const char*>> levels) {
  std::vector<PriceData<SerializableBigInteger>> table;
  for (auto& [price, value] : levels) table.emplace_back(SerializableBigInteger(price), SerializableBigInteger(value));
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = id;
  auto meta = std::make_shared<const VelmoraPresenter::FoodPresenter::Metadata>("Dish " + id, "icon_" + id);
  prefab->build = [meta](Platform::GameObject& root) { root.AddComponent<VelmoraPresenter::FoodPresenter>(meta); };
  return VelmoraPresenter::RecipeData::RecipeItemData(id, {prefab, meta}, std::move(table));
}

// The chef's components on `chefObject`. The recipes' item IDs carry `prefix`, so two chefs of one
// test keep separate records.
inline VelmoraPresenter::ChefPresenter* BuildOn(Platform::GameObject& chefObject, const std::string& timeGuid, const std::string& prefix = "") {
  auto data = std::make_shared<const VelmoraPresenter::RecipeData>(
      Recipe(prefix + "soup", {{"0", "10"}, {"20", "15"}, {"40", "25"}}),
      std::vector<VelmoraPresenter::RecipeData::RecipeItemData>{
          Recipe(prefix + "pie", {{"30", "20"}, {"50", "30"}, {"70", "45"}}),
          Recipe(prefix + "tart", {{"60", "40"}, {"80", "55"}, {"90", "75"}})});
  chefObject.AddComponent<Platform::BoxCollider>();
  auto* time = chefObject.AddComponent<VelmoraPresenter::CookingTimePresenter>(
      timeGuid, std::vector<PriceData<float>>{{SerializableBigInteger("0"), 4.0f},
                                              {SerializableBigInteger("25"), 3.0f},
                                              {SerializableBigInteger("45"), 2.0f}});
  VelmoraPresenter::ChefPresenter::Settings settings;
  settings.recipeData = data;
  settings.cookingTime = time;
  settings.metadata = VelmoraPresenter::ChefPresenter::Metadata("Mira", "chef_mira");
  return chefObject.AddComponent<VelmoraPresenter::ChefPresenter>(settings);
}

inline VelmoraPresenter::ChefPresenter* Build(const std::string& name, const std::string& timeGuid, const std::string& prefix = "") {
  Platform::GameObject* chefObject = Platform::GameObject::Create(name, nullptr, false);
  VelmoraPresenter::ChefPresenter* chef = BuildOn(*chefObject, timeGuid, prefix);
  chefObject->SetActive(true);
  return chef;
}

// A template of the same chef, as a buy zone's chef unlock copies it.
inline Platform::PrefabPtr Template(const std::string& name, const std::string& timeGuid, const std::string& prefix = "") {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  prefab->build = [timeGuid, prefix](Platform::GameObject& root) { BuildOn(root, timeGuid, prefix); };
  return prefab;
}

}  // namespace MetaChef

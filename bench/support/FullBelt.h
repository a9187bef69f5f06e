#pragma once
// Fills the open table's belt to its capacity with the chefs' first dishes, the chefs taking turns,
// as a floor that has cooked for a while looks.
#include <string>
#include <vector>

#include "model/Food.h"
#include "platform/core/BigInteger.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "presenter/ChefPresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"

inline void FillBelt(const std::vector<VelmoraPresenter::ChefPresenter*>& chefs) {
  VelmoraPresenter::TablePresenter& table = *Platform::FindObjectOfType<VelmoraPresenter::TableParts>()->Active();
  while (static_cast<int>(table.Foods().size()) < table.Capacity()) {
    VelmoraPresenter::ChefPresenter& chef = *chefs[table.Foods().size() % chefs.size()];
    const std::string& itemID = chef.Data().DefaultFood().ItemID();
    Platform::GameObject* copy = Platform::Instantiate(*chef.Data().GetTemplate(itemID));
    auto* dish = copy->GetComponent<VelmoraPresenter::FoodPresenter>();
    dish->Init(VelmoraModel::Food(Platform::BigInteger(5), itemID));
    table.AddForce(*dish);
  }
}

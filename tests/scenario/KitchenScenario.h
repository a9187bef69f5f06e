#pragma once
// The first restaurant built through the scene loader on a fresh engine run, and what the kitchen
// scenarios look at: the wallet, chefs, zones, the belt, the cooking queue and the store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buyzone/BuyZoneEffect.h"
#include "buyzone/BuyZonePresenter.h"
#include "buyzone/BuyZoneView.h"
#include "currency/CurrencyPresenter.h"
#include "currency/CurrencyView.h"
#include "levels/LevelLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "presenter/ChefPresenter.h"
#include "presenter/CookingQueue.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "services/PauseManager.h"
#include "support/Harness.h"

namespace KitchenScenario {

inline constexpr const char* LevelPath = "content/levels/restaurant1.json";
inline constexpr const char* WalletKey = "SoftCurrency";

class Fixture : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>(2024);
    LoadLevel();
  }

  void TearDown() override {
    harness.reset();
  }

  void LoadLevel() {
    VelmoraLevels::LevelLoader::Install();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(LevelPath));
  }

  // Quits the game and starts it again on the same store, then builds the level again.
  void RestartGame() {
    harness->Restart();
    LoadLevel();
  }

  template <class T>
  static std::vector<T*> All(bool includeInactive = true) {
    std::vector<T*> found;
    Platform::FindObjectsOfType<T>(found, includeInactive);
    return found;
  }

  static VelmoraCurrency::CurrencyPresenter& Wallet() { return *Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(); }
  static std::string WalletText() {
    return Platform::FindObjectOfType<VelmoraCurrency::CurrencyView>()->Label()->text();
  }

  static VelmoraPresenter::ChefPresenter* Chef(const std::string& id) {
    for (auto* chef : All<VelmoraPresenter::ChefPresenter>()) {
      if (chef->gameObject().Name() == "Chef " + id) return chef;
    }
    return nullptr;
  }

  static VelmoraBuyZone::BuyZonePresenter& Zone(const std::string& guid) {
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>()) {
      if (zone->GUID() == guid) return *zone;
    }
    throw std::runtime_error("no zone " + guid);
  }

  static VelmoraPresenter::TableParts& Table() { return *Platform::FindObjectOfType<VelmoraPresenter::TableParts>(true); }
  static VelmoraPresenter::TablePresenter& ActiveTable() { return *Table().Active(); }
  static VelmoraPresenter::CookingQueue& Queue() { return *Platform::FindObjectOfType<VelmoraPresenter::CookingQueue>(); }

  // A dish of the recipe made the way the kitchen makes them, not yet on any belt.
  static VelmoraPresenter::FoodPresenter& MakeDish(VelmoraPresenter::ChefPresenter& chef, const std::string& itemID) {
    Platform::GameObject* copy = Platform::Instantiate(*chef.Data().GetTemplate(itemID));
    auto* dish = copy->GetComponent<VelmoraPresenter::FoodPresenter>();
    dish->Init(VelmoraModel::Food(Platform::BigInteger(5), itemID));
    return *dish;
  }

  // Takes every free slot of the active belt with dishes of the chef's default recipe.
  std::vector<Platform::Ref<VelmoraPresenter::FoodPresenter>> FillBelt(VelmoraPresenter::ChefPresenter& chef) {
    std::vector<Platform::Ref<VelmoraPresenter::FoodPresenter>> dishes;
    VelmoraPresenter::TablePresenter& table = ActiveTable();
    while (static_cast<int>(table.Foods().size()) < table.Capacity()) {
      auto& dish = MakeDish(chef, chef.Data().DefaultFood().ItemID());
      table.AddForce(dish);
      dishes.emplace_back(&dish);
    }
    return dishes;
  }

  // Steps frames until the condition holds; false when `seconds` pass first.
  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    return harness->StepUntil(condition, seconds);
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
};

}  // namespace KitchenScenario

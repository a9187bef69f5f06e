#pragma once
// The first restaurant built through the scene loader, and what the guest scenarios look at: guests,
// waiting slots, chairs, the belt, the wallet. Taps go through the real input path. Zones can be
// marked as bought in the store before the level is built, which sets the level's progress.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/LevelLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "presenter/AIMovement.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/ChefPresenter.h"
#include "presenter/EatingMediator.h"
#include "presenter/FoodPresenter.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "presenter/LevelProgress.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "services/CrossAnimation.h"
#include "services/PauseManager.h"
#include "support/Harness.h"
#include "tutorial/Tutorial.h"

namespace GuestScenario {

inline constexpr const char* LevelPath = "content/levels/restaurant1.json";
inline const std::vector<std::string> ChairZones = {"r1-zone-chair-w1", "r1-zone-chair-e1", "r1-zone-chair-w2",
                                                    "r1-zone-chair-e2", "r1-zone-chair-w3", "r1-zone-chair-e3"};
inline const std::vector<std::string> SlotZones = {"r1-zone-slot-1", "r1-zone-slot-2", "r1-zone-slot-3", "r1-zone-slot-4",
                                                   "r1-zone-slot-5"};

// Stores every recipe of restaurant one as unlocked at its first price level (the designer tables), so
// the chefs made after it cook the whole menu.
inline void StoreAllRecipesUnlocked() {
  const std::pair<const char*, const char*> recipes[] = {
      {"r1-maki", "5,8,12,18"},  {"r1-nigiri", "9,13,20"}, {"r1-sashimi", "16,24,36"},
      {"r1-shoyu", "12,18,26"}, {"r1-miso", "20,29,42"},  {"r1-tonkotsu", "34,50,75"},
  };
  for (const auto& [id, prices] : recipes) {
    const std::string item(id);
    Platform::Prefs::SetString(item, R"({"_upgradableCost":{"_values":[)" + std::string(prices) + R"(],"_currentLevel":0,"GUID":")" + item +
                                         R"(_cost"},"_isUnlocked":true,"GUID":")" + item + R"("})");
  }
}

class Fixture : public ::testing::Test {
protected:
  void TearDown() override {
    harness.reset();
  }

  // A game in which the tutorial is over and the given zones count as bought earlier (restored on the
  // first frame).
  void StartWithBought(const std::vector<std::string>& zones, std::uint32_t seed = 2024) {
    harness = std::make_unique<VelmoraTest::Harness>(seed);
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    for (const std::string& guid : zones) Platform::Prefs::SetString(guid, "0");
    VelmoraLevels::LevelLoader::Install();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(LevelPath));
  }

  template <class T>
  static std::vector<T*> All(bool includeInactive = false) {
    std::vector<T*> found;
    Platform::FindObjectsOfType<T>(found, includeInactive);
    return found;
  }

  static VelmoraCurrency::CurrencyPresenter& Wallet() { return *Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(); }
  static VelmoraPresenter::GuestFactory& Factory() { return *Platform::FindObjectOfType<VelmoraPresenter::GuestFactory>(); }
  static VelmoraPresenter::GuestDistributor& Distributor() {
    return *Platform::FindObjectOfType<VelmoraPresenter::GuestDistributor>();
  }
  static VelmoraPresenter::GuestFactorySettings& Settings() {
    return *Platform::FindObjectOfType<VelmoraPresenter::GuestFactorySettings>();
  }
  static VelmoraPresenter::LevelProgress& Progress() { return *Platform::FindObjectOfType<VelmoraPresenter::LevelProgress>(); }
  static VelmoraPresenter::TablePresenter& ActiveTable() {
    return *Platform::FindObjectOfType<VelmoraPresenter::TableParts>(true)->Active();
  }
  static std::vector<VelmoraPresenter::GuestPresenter*> Guests() { return All<VelmoraPresenter::GuestPresenter>(); }
  static std::vector<VelmoraPresenter::ChairPresenter*> Chairs() {
    return Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters();
  }
  static std::vector<VelmoraPresenter::WaitingSlot*> Slots() { return All<VelmoraPresenter::WaitingSlot>(); }
  static int CrossCount() { return static_cast<int>(All<VelmoraPresenter::CrossAnimation>(true).size()); }

  static VelmoraBuyZone::BuyZonePresenter& Zone(const std::string& guid) {
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>(true)) {
      if (zone->GUID() == guid) return *zone;
    }
    throw std::runtime_error("no zone " + guid);
  }
  // The chair created behind a chair zone, or nullptr while the zone is not bought.
  static VelmoraPresenter::ChairPresenter* ChairOf(const std::string& zoneGuid) {
    for (auto* chair : Chairs()) {
      if (chair->GUID() == zoneGuid) return chair;
    }
    return nullptr;
  }
  static VelmoraPresenter::EatingMediator& Mediator(VelmoraPresenter::ChairPresenter& chair) {
    return *chair.GetComponent<VelmoraPresenter::EatingMediator>();
  }
  static VelmoraPresenter::WaitingSlot* SlotOf(const VelmoraPresenter::GuestPresenter& guest) {
    for (auto* slot : Slots()) {
      if (slot->Item() == &guest) return slot;
    }
    return nullptr;
  }
  static bool AtRest(const VelmoraPresenter::GuestPresenter& guest) { return guest.Movement().Completed(); }

  // Steps frames until the condition holds; false when `seconds` pass first.
  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    return harness->StepUntil(condition, seconds);
  }

  // The first guest to stand at its slot.
  VelmoraPresenter::GuestPresenter* WaitForWaitingGuest(float seconds = 30.0f) {
    VelmoraPresenter::GuestPresenter* found = nullptr;
    StepUntil([&] {
      for (auto* guest : Guests()) {
        if (guest->IsWaiting() && AtRest(*guest)) {
          found = guest;
          return true;
        }
      }
      return false;
    }, seconds);
    return found;
  }

  void Tap(const Platform::GameObject& object) { harness->TapWorld(object); }

  // Seats the first guest standing at its slot on the first chair that takes it, by the two taps.
  void SeatOneWaitingGuest() {
    for (auto* guest : Guests()) {
      if (!guest->IsWaiting() || !AtRest(*guest)) continue;
      for (auto* chair : Chairs()) {
        if (!chair->Takes(*guest)) continue;
        Tap(guest->gameObject());
        Tap(chair->gameObject());
        return;
      }
    }
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
};

}  // namespace GuestScenario

#pragma once
// The game started the way a player starts it (boot scene, the level played last), and what the
// scenarios of upgrades, levels, the tutorial and analytics look at and tap.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/BootScene.h"
#include "levels/LevelsDataBase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawItem.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/WindowEvents.h"
#include "presenter/ChefPresenter.h"
#include "services/PauseManager.h"
#include "support/Harness.h"

namespace MetaScenario {

inline constexpr const char* FirstLevel = "content/levels/restaurant1.json";
inline constexpr const char* SecondLevel = "content/levels/restaurant2.json";

class Fixture : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>(777);
  }
  void TearDown() override {
    harness.reset();
  }

  // Starts the game: the boot scene opens the level played last (or the first).
  void StartGame() {
    VelmoraLevels::BootScene::Install();
    VelmoraLevels::BootScene::Build(VelmoraLevels::Data::LevelsDataBase::LoadDefault());
    harness->Step(1);
  }
  // Quits, starts again on the same store.
  void RestartGame() {
    harness->Restart();
    StartGame();
  }

  template <class T>
  static T* Find(bool includeInactive = false) {
    return Platform::FindObjectOfType<T>(includeInactive);
  }
  // A buy zone of the open level by its GUID, bought or not, shown or hidden.
  static VelmoraBuyZone::BuyZonePresenter& Zone(const std::string& guid) {
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType<VelmoraBuyZone::BuyZonePresenter>(zones, true);
    for (auto* zone : zones) {
      if (zone->GUID() == guid) return *zone;
    }
    throw std::runtime_error("no zone " + guid);
  }
  static VelmoraCurrency::CurrencyPresenter& Wallet() { return *Find<VelmoraCurrency::CurrencyPresenter>(); }
  static void Earn(int coins) { Wallet().Model().Add(Platform::BigInteger(coins)); }

  static VelmoraPresenter::ChefPresenter* Chef(const std::string& id) {
    std::vector<VelmoraPresenter::ChefPresenter*> chefs;
    Platform::FindObjectsOfType<VelmoraPresenter::ChefPresenter>(chefs);
    for (auto* chef : chefs) {
      if (chef->gameObject().Name() == "Chef " + id) return chef;
    }
    return nullptr;
  }

  // A tap at the middle of an interface button, through the touch list.
  void TapButton(const Platform::Button& button) {
    Platform::UiLayout::Refresh();
    const auto* rect = button.gameObject().GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(rect && rect->isLaidOut()) << button.gameObject().Name() << " is not on the screen";
    harness->TapScreen(rect->canvasRect().center());
  }

  // The Escape key as the window reports it, then a frame.
  void PressEscape() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Platform::WindowEvents events;
    events.Handle(key);
    harness->Step(1);
  }

  // Every text the interface draws now, as the player reads it.
  static std::vector<std::string> DrawnTexts() {
    Platform::UiLayout::BuildDrawList();
    std::vector<std::string> texts;
    for (const Platform::UiDrawItem& item : Platform::UiLayout::drawList()) {
      if (item.kind == Platform::UiDrawItem::Kind::Text && item.text && !item.text->empty() && item.color.a > 0.0f) {
        texts.push_back(*item.text);
      }
    }
    return texts;
  }
  static bool Drawn(const std::string& text) {
    for (const std::string& t : DrawnTexts()) {
      if (t == text) return true;
    }
    return false;
  }

  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    return harness->StepUntil(condition, seconds);
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
};

}  // namespace MetaScenario

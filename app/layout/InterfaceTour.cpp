/*
 * Plays through the game's screens on a staged level by tapping where a player would, and runs the
 * interface check on each screen it reaches, or saves pictures of them. Taps find their point
 * through ScreenTargets and go in through the engine's input, so a button that is covered or off
 * the window shows up as a screen that does not open or close. Frames are run after the taps to
 * let the game answer and its tweens finish before anything is measured. The stage has to exist
 * before any lookup and stay alive until the last one.
 */
#include "layout/InterfaceTour.h"

#include <memory>
#include <optional>
#include <ostream>

#include "OffscreenCapture.h"
#include "bot/Bot.h"
#include "bot/ScreenTargets.h"
#include "currency/CurrencyPresenter.h"
#include "layout/LevelStage.h"
#include "levels/LevelItemView.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/input/Input.h"
#include "platform/render/OffscreenContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "presenter/ChefPresenter.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/RecipeItemView.h"

namespace VelmoraApp {

namespace fs = std::filesystem;

namespace {

// The finger goes down for one frame and lifts for the next, so the game sees both states. True
// means that the touch was delivered, not that anything answered it.
bool Tap(std::optional<Platform::Vector2> point) {
  if (!point) return false;
  Platform::Input::BeginTouch(*point);
  LevelStage::Frames(1);
  Platform::Input::EndTouch();
  LevelStage::Frames(1);
  return true;
}

// Takes a null or hidden button and returns false, so callers can pass on lookups without testing
// them.
bool TapButton(Platform::Button* button) {
  if (!button || !button->gameObject().ActiveInHierarchy()) return false;
  ScreenTargets targets;
  return Tap(targets.ButtonPoint(*button));
}

std::vector<VelmoraPresenter::ChefPresenter*> Chefs() {
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  Platform::FindObjectsOfType(chefs);
  return chefs;
}

VelmoraView::ChefUpgradeCanvas* OpenChef(VelmoraPresenter::ChefPresenter& chef) {
  ScreenTargets targets;
  // With no conflict test, other objects along the ray are accepted; the point must still hit the
  // chef's own collider and be free of interface.
  if (!Tap(targets.WorldPoint(chef.gameObject(), nullptr))) return nullptr;
  LevelStage::Frames(30);  // the screen's opening tween
  // Null here means that the tap was made but no screen appeared; callers treat that the same as
  // finding no point to tap.
  return Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>();
}

// Taps the first LOCKED row, which then says what opens it.
void TapLocked() {
  std::vector<VelmoraView::RecipeItemView*> recipes;
  Platform::FindObjectsOfType(recipes);
  for (auto* row : recipes) {
    // A row whose lock button is missing, hidden or covered fails the tap, and the search goes on
    // to the next row.
    if (TapButton(row->LockButton())) return;
  }
}

// Buys everything the open screen offers, row by row, until every row shows MAX.
void Earn() {
  if (auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>()) {
    // The sum is added to the balance, not set, so a second call adds as much again. Without a
    // currency presenter nothing changes.
    wallet->Model().Add(Platform::BigInteger(1000000000000LL));
  }
  LevelStage::Frames(2);
}

void BuyOut() {
  Earn();
  // The rows are looked up afresh for each tap, since a purchase can change which buttons are
  // shown. The limit of 100 taps ends the loop even if a button stays on offer.
  for (int tap = 0; tap < 100; ++tap) {
    Platform::Button* next = nullptr;
    std::vector<VelmoraView::CookTimeUpgradeView*> times;
    Platform::FindObjectsOfType(times);
    for (auto* row : times) {
      // The first shown button wins and later ones are passed over, so cook time rows come before
      // recipes, and within a recipe unlocking comes before upgrading.
      if (!next && row->UpgradeButton() && row->UpgradeButton()->gameObject().ActiveInHierarchy()) next = row->UpgradeButton();
    }
    std::vector<VelmoraView::RecipeItemView*> recipes;
    Platform::FindObjectsOfType(recipes);
    for (auto* row : recipes) {
      for (Platform::Button* button : {static_cast<Platform::Button*>(row->UnlockButton()), static_cast<Platform::Button*>(row->UpgradeButton())}) {
        if (!next && button && button->gameObject().ActiveInHierarchy()) next = button;
      }
    }
    // A button that is shown but cannot be tapped also ends the buying, or the loop would pick it
    // again and again.
    if (!next || !TapButton(next)) break;
  }
  LevelStage::Frames(30);
}

bool CloseChef(VelmoraView::ChefUpgradeCanvas& screen) {
  TapButton(screen.CloseButton());
  LevelStage::Frames(30);
  // Judged by the screen being gone, not by the tap's result, so a tap that lands without effect
  // still counts as a failure.
  return !Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>();
}

VelmoraLevels::SelectLevelsCanvas* OpenMap() {
  if (!TapButton(Bot::FindOpenLevelsButton())) return nullptr;
  LevelStage::Frames(30);
  return Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>();
}

// The floor with every zone bought, its map button grown to its full size.
void SettleFloor() { LevelStage::Frames(120); }

void Append(std::vector<std::string>& to, std::vector<std::string> from) {
  for (std::string& line : from) to.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> InterfaceTour::Run(const fs::path& level, int width, int height,
                                            const InterfaceCheck::Minimums& minimums) {
  const std::string where = level.filename().string() + " at " + std::to_string(width) + "x" + std::to_string(height);
  std::vector<std::string> faults;
  LevelStage stage(StageSettings{level, width, height, true});
  SettleFloor();
  if (!Bot::FindOpenLevelsButton()) faults.push_back(where + ", the floor: no map button is shown");
  Append(faults, InterfaceCheck::Run(where + ", the floor", minimums));

  const std::vector<VelmoraPresenter::ChefPresenter*> chefs = Chefs();
  // Each chef is checked twice, first with a locked row's message called up and then with
  // everything bought. The screen is closed before the next chef, because an open one can cover
  // the chef's point and make Clear turn it down.
  for (std::size_t i = 0; i < chefs.size(); ++i) {
    const std::string screen = where + ", the upgrade screen of chef " + std::to_string(i + 1);
    VelmoraView::ChefUpgradeCanvas* open = OpenChef(*chefs[i]);
    if (!open) {
      faults.push_back(screen + ": a tap on the chef does not open it");
      continue;
    }
    TapLocked();
    Append(faults, InterfaceCheck::Run(screen, minimums));
    BuyOut();
    Append(faults, InterfaceCheck::Run(screen + " with everything bought", minimums));
    if (!CloseChef(*open)) faults.push_back(screen + ": a tap on its close button does not close it");
  }

  return faults;
}

std::vector<std::string> InterfaceTour::RunMap(const fs::path& levelList, int width, int height,
                                               const InterfaceCheck::Minimums& minimums) {
  const std::string map = levelList.filename().string() + " at " + std::to_string(width) + "x" + std::to_string(height) +
                          ", the restaurant map";
  std::vector<std::string> faults;
  StageSettings settings{{}, width, height, true};
  settings.levelList = levelList;
  LevelStage stage(settings);
  SettleFloor();
  auto* screen = OpenMap();
  // Without the map there is nothing further to check, so this one fault is the whole result.
  if (!screen) return {map + ": a tap on the map button does not open it"};
  Append(faults, InterfaceCheck::Run(map, minimums));
  // The next restaurant bought: its row says GO.
  Earn();
  // The first row whose unlock button can be tapped is bought; rows that do not offer one are
  // passed over.
  for (const auto* row : screen->Views()) {
    if (TapButton(row->UnlockButton())) break;
  }
  LevelStage::Frames(30);
  Append(faults, InterfaceCheck::Run(map + " with the next restaurant bought", minimums));
  TapButton(screen->CloseButton());
  LevelStage::Frames(30);
  if (Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>()) faults.push_back(map + ": its close button does not close it");
  return faults;
}

bool InterfaceTour::Pictures(const fs::path& level, const fs::path& levelList, int width, int height,
                             const fs::path& folder, const std::string& stem, std::ostream& err) {
  bool ok = true;
  // Each picture gets a stage of its own, so a screen opened for one does not show in the next.
  // The map is left out when there is no level list to show.
  for (const char* what : {"hud", "chef", "map"}) {
    if (std::string(what) == "map" && levelList.empty()) continue;
    const fs::path file = folder / (stem + "-" + what + ".png");
    const std::string screen = what;
    // Declared outside the inner block so that the stage is destroyed first and the context after
    // it, also when a screen fails to open and the loop moves on.
    std::unique_ptr<Platform::OffscreenContext> context;
    {
      StageSettings settings{level, width, height, true};
      if (screen == "map") settings.levelList = levelList;
      LevelStage stage(settings);
      SettleFloor();
      const std::vector<VelmoraPresenter::ChefPresenter*> chefs = Chefs();
      // The floor needs no tap; for the others, the tests stop before tapping unless that screen
      // was asked for.
      const bool opened = screen == "hud" || (screen == "chef" && !chefs.empty() && OpenChef(*chefs.front())) ||
                          (screen == "map" && OpenMap());
      if (!opened) {
        err << file.string() << ": the screen did not open\n";
        ok = false;
        continue;
      }
      // The capture stands before the && so that it still runs after an earlier picture has
      // failed; one failure keeps the result false to the end.
      ok = CaptureOffscreen(file.string(), width, height, context, err) && ok;
    }
    context.reset();
  }
  return ok;
}

}  // namespace VelmoraApp

// Restaurants, as a player meets them: the first start opens restaurant one and remembers it; once
// half of its chairs are bought the map button shows; the selection screen gives restaurant one for
// free, sells restaurant two, enters it, and the next start opens the restaurant played last.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "buyzone/BuyZonePresenter.h"
#include "levels/LevelInventory.h"
#include "levels/LevelItemView.h"
#include "levels/LevelLoader.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "levels/SelectLevelsPresenter.h"
#include "services/CrossAnimation.h"
#include "services/PauseManager.h"
#include "tutorial/Tutorial.h"

namespace {

using MetaScenario::Fixture;
using Platform::BigInteger;
using Platform::Prefs;

// Unlike the chef tests, this fixture has no SetUp of its own: each test first fills the store
// with the save it needs and then calls StartGame.
class LevelsScenario : public Fixture {
protected:
  // Looks the presenter up on each call, because a restart or a change of restaurant replaces the
  // scene. It dereferences the result, so a game must be running.
  static VelmoraPresenter::SelectLevelsPresenter& Presenter() { return *Find<VelmoraPresenter::SelectLevelsPresenter>(); }

  // Buys two of restaurant one's chair zones, so the map button shows, and opens the screen.
  std::vector<VelmoraLevels::View::LevelItemView*> OpenMap() {
    // Enough for both chair zones. The single coin earned after the purchases is there for the map
    // button, which checks its condition when the wallet changes.
    Earn(100);
    harness->TapWorld(Zone("r1-zone-chair-e1").gameObject());
    harness->TapWorld(Zone("r1-zone-chair-w2").gameObject());
    Earn(1);
    harness->Step(2);
    // The animator and the button sit on the same object, so finding the animator also leads to
    // the button to tap.
    auto* animator = Presenter().gameObject().GetComponentInChildren<Platform::Animator>();
    TapButton(*animator->gameObject().GetComponent<Platform::Button>());
    return Presenter().CanvasInstance()->Views();
  }
};

TEST_F(LevelsScenario, TheFirstRestaurantIsFreeTheNextIsSoldEnteredAndRemembered) {
  Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  StartGame();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), MetaScenario::FirstLevel);
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelLoader::LevelSaveKey), MetaScenario::FirstLevel);

  // The map button waits for half of the chairs.
  auto* animator = Presenter().gameObject().GetComponentInChildren<Platform::Animator>();
  ASSERT_NE(animator, nullptr);
  // Money comes before chairs on purpose: the wallet change makes the button check its condition,
  // and it must stay hidden while too few chairs are bought.
  Earn(100);
  harness->Step(2);
  EXPECT_TRUE(animator->IsInState("Hidden"));
  harness->TapWorld(Zone("r1-zone-chair-e1").gameObject());
  harness->TapWorld(Zone("r1-zone-chair-w2").gameObject());
  ASSERT_TRUE(Zone("r1-zone-chair-w2").IsUnlocked());
  Earn(1);  // the button reacts to the wallet
  harness->Step(2);
  EXPECT_TRUE(animator->IsInState("Shown"));

  Platform::Button* open = animator->gameObject().GetComponent<Platform::Button>();
  TapButton(*open);
  VelmoraLevels::SelectLevelsCanvas* screen = Presenter().CanvasInstance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  // Restaurant one enters the saved list through the opening of the screen, without a purchase.
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["restaurant1"]})");
  auto rows = screen->Views();
  ASSERT_GE(rows.size(), 3u);
  // The restaurant being played carries the "you are here" mark in place of a select button.
  EXPECT_TRUE(rows[0]->YouHereImage()->enabled());
  EXPECT_FALSE(rows[0]->SelectButton()->gameObject().ActiveSelf());
  ASSERT_TRUE(rows[1]->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(rows[1]->UnlockButton()->interactable()) << "2.500k is more than the wallet holds";
  EXPECT_EQ(rows[2]->NameLabel()->text(), "???");

  // Earning exactly the price and ending at the same sum shows that the purchase takes 2500 and
  // nothing else.
  const BigInteger before = Wallet().Model().Value();
  Earn(2500);
  TapButton(*rows[1]->UnlockButton());
  EXPECT_EQ(Wallet().Model().Value(), before);
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["restaurant1","restaurant2"]})");
  ASSERT_TRUE(rows[1]->SelectButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(rows[2]->UnlockButton()->gameObject().ActiveSelf()) << "restaurant three is for sale now";

  // Loads another scene, so the animator, screen and rows fetched above must not be used from here
  // on; the checks below look everything up anew.
  TapButton(*rows[1]->SelectButton());
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), MetaScenario::SecondLevel);
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelLoader::LevelSaveKey), MetaScenario::SecondLevel);
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  harness->Step(2);
  EXPECT_EQ(Find<VelmoraLevels::SelectLevelsCanvas>(), nullptr) << "the screen went with the old scene";
  EXPECT_NE(Chef("dumpling"), nullptr) << "restaurant two's own kitchen";
  EXPECT_EQ(Wallet().Model().Value(), before) << "both restaurants keep their coins under the same key";

  // The restart has just the store to go by, so landing in restaurant two proves that the choice
  // was saved.
  RestartGame();
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), MetaScenario::SecondLevel);
  EXPECT_EQ(Wallet().Model().Value(), before);
}

TEST_F(LevelsScenario, ARestaurantWhoseFileHasFaultsIsRefusedAndTheOpenOneStays) {
  // A content directory of our own, in which restaurant two's file is damaged.
  const std::filesystem::path content = std::filesystem::path(harness->dataDir()) / "content";
  std::filesystem::copy(VelmoraLevels::LevelLoader::ContentRoot(), content, std::filesystem::copy_options::recursive);
  // The text is valid JSON with a number where the name belongs, so the fault lies in the content
  // and can be reported as "/name". The temporary stream closes at the end of this statement,
  // before the game reads the file.
  std::ofstream(content / "levels" / "restaurant2.json", std::ios::trunc) << R"({"name": 5})";
  VelmoraLevels::LevelLoader::SetContentRoot(content);
  Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  // With both restaurants already owned, row two offers its select button without a purchase.
  Prefs::SetString(VelmoraLevels::LevelInventory::SaveKey, R"({"_unlockedLevels":["restaurant1","restaurant2"]})");
  StartGame();
  auto rows = OpenMap();
  ASSERT_TRUE(rows[1]->SelectButton()->gameObject().ActiveSelf());

  std::vector<std::string> errors;
  // Installed just before the tap, so that errors from the start of the game are not counted. The
  // line arrives as a view and is copied into a string, since it is read after the call has
  // returned.
  Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
    if (level == Platform::LogLevel::Error) errors.emplace_back(line);
  });
  TapButton(*rows[1]->SelectButton());
  harness->Step(1);
  // The sink refers to a local vector and must be gone before the test ends. Sink and content root
  // are put back ahead of the checks, as a failing ASSERT below would leave the function at once.
  Platform::Log::SetSink(nullptr);
  VelmoraLevels::LevelLoader::SetContentRoot({});

  // Both the open scene and the saved path must be unchanged; a saved path to the damaged
  // restaurant would send the next start there.
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), MetaScenario::FirstLevel);
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelLoader::LevelSaveKey), MetaScenario::FirstLevel);
  EXPECT_NE(Chef("sushi"), nullptr) << "restaurant one's kitchen is still there";
  EXPECT_TRUE(Zone("r1-zone-chair-w2").IsUnlocked());
  ASSERT_NE(Find<VelmoraLevels::SelectLevelsCanvas>(), nullptr) << "the screen stays open";
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  EXPECT_NE(Find<VelmoraPresenter::CrossAnimation>(), nullptr) << "the tap is answered by a red cross";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("restaurant2.json: /name"), std::string::npos) << errors[0];
}

// The map button in every restaurant: it shows by the level's own share of chair zones (restaurants
// reached through the map show it from the start), shows again at once after a restart, and opens
// the screen, so every restaurant can be left.
TEST_F(LevelsScenario, TheMapButtonIsReachableInEveryRestaurantAndAfterARestart) {
  for (const char* level : {"restaurant1", "restaurant2", "restaurant3"}) {
    SCOPED_TRACE(level);
    const std::string path = std::string("content/levels/") + level + ".json";
    // The old harness is destroyed first; a plain assignment would build the new one while the old
    // one still exists.
    harness.reset();
    harness = std::make_unique<VelmoraTest::Harness>(777);  // a fresh device
    Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    Prefs::SetString(VelmoraLevels::LevelInventory::SaveKey,
                     R"({"_unlockedLevels":["restaurant1","restaurant2","restaurant3"]})");
    // With this path saved, StartGame opens the restaurant directly, without a visit to the map.
    // The store has to be filled after the new harness is made and before the start.
    Prefs::SetString(VelmoraLevels::LevelLoader::LevelSaveKey, path);
    StartGame();
    ASSERT_EQ(Platform::SceneManager::ActiveScenePath(), path);
    auto* animator = Presenter().gameObject().GetComponentInChildren<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    // Buy chair zones, cheapest first, until the button shows.
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType<VelmoraBuyZone::BuyZonePresenter>(zones, true);
    int bought = 0;
    // The limit of 30 rounds turns a button that never shows into a failed check instead of an
    // endless loop. Where the button shows from the start, the body does not run and bought stays
    // 0.
    for (int round = 0; round < 30 && animator->IsInState("Hidden"); ++round) {
      Earn(100000000);
      harness->Step(2);
      for (auto* zone : zones) {
        // Buys at most one zone per round: the first one found that is a chair, still locked and
        // active in the scene. The list was gathered once, so zones that are not active yet are
        // passed over and tried again in later rounds.
        if (!zone->IsUnlocked() && zone->gameObject().ActiveInHierarchy() && zone->GUID().find("chair") != std::string::npos) {
          harness->TapWorld(zone->gameObject());
          ++bought;
          break;
        }
      }
      harness->Step(2);
    }
    int unlocked = 0;
    // Each true condition adds 1. This can differ from bought, which counts taps, because zones
    // unlocked without a tap are included; both numbers serve the failure message.
    for (auto* zone : zones) unlocked += zone->IsUnlocked() && zone->GUID().find("chair") != std::string::npos;
    EXPECT_FALSE(animator->IsInState("Hidden")) << "after " << bought << " chair zones, unlocked " << unlocked;
    RestartGame();
    harness->Step(2);
    // The restart built a new scene, so the animator is fetched again, and the zones collected
    // before it are no longer used.
    animator = Presenter().gameObject().GetComponentInChildren<Platform::Animator>();
    // Asks for "not Hidden" instead of "Shown", so a button still on its way in passes too.
    EXPECT_FALSE(animator->IsInState("Hidden")) << "at once after a restart";
    TapButton(*animator->gameObject().GetComponent<Platform::Button>());
    ASSERT_NE(Presenter().CanvasInstance(), nullptr) << "the button opens the screen";
    TapButton(*Presenter().CanvasInstance()->CloseButton());
  }
}

}  // namespace

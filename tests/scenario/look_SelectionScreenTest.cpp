// The restaurant selection screen as the player reads it, opened by a tap on the map button: the open
// restaurant's row says so, the locked row shows a padlock, bought rows show no price and a readable
// name, a BUY the wallet cannot cover answers with the tap-error cross, a bought restaurant gets
// confetti, and Escape closes the screen as its close button does.
#include <cmath>
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "buyzone/BuyZonePresenter.h"
#include "levels/LevelInventory.h"
#include "levels/LevelItemView.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "levels/SelectLevelsPresenter.h"
#include "services/CrossAnimation.h"
#include "tutorial/Tutorial.h"
#include "services/Celebration.h"

namespace {

using MetaScenario::Fixture;
using Platform::Prefs;
using VelmoraLevels::View::LevelItemView;

class SelectionScreen : public Fixture {
protected:
  void SetUp() override {
    Fixture::SetUp();
    Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  }

  // Buys enough of restaurant one for the map button to show, and opens the screen with a tap.
  void OpenScreen() {
    Earn(100);
    for (const char* guid : {"r1-zone-chair-e1", "r1-zone-chair-w2"}) harness->TapWorld(Zone(guid).gameObject());
    Earn(1);
    harness->Step(2);
    auto* presenter = Find<VelmoraPresenter::SelectLevelsPresenter>();
    ASSERT_NE(presenter, nullptr);
    TapButton(*presenter->gameObject().GetComponentInChildren<Platform::Animator>()->gameObject().GetComponent<Platform::Button>());
    screen = presenter->CanvasInstance();
    ASSERT_NE(screen, nullptr);
    rows = screen->Views();
    ASSERT_GE(rows.size(), 3u);
  }

  // Whether a graphic of the row is drawn (enabled and reached by the layout).
  static bool Shown(const Platform::Graphic* graphic) {
    Platform::UiLayout::BuildDrawList();
    for (const Platform::UiDrawItem& item : Platform::UiLayout::drawList()) {
      if (item.graphic == graphic && item.color.a > 0.0f) return true;
    }
    return false;
  }

  static float Luminance(Platform::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

  template <class T>
  static int Count() {
    std::vector<T*> all;
    Platform::FindObjectsOfType<T>(all);
    return static_cast<int>(all.size());
  }

  VelmoraLevels::SelectLevelsCanvas* screen = nullptr;
  std::vector<LevelItemView*> rows;
};

TEST_F(SelectionScreen, TheOpenRowSaysSoTheLockedRowShowsAPadlockAndBoughtRowsNoPrice) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  // Restaurant one: open here, bought, so no price.
  ASSERT_NE(rows[0]->YouHereLabel(), nullptr);
  EXPECT_TRUE(Shown(rows[0]->YouHereImage()));
  EXPECT_TRUE(Shown(rows[0]->YouHereLabel()));
  EXPECT_EQ(rows[0]->YouHereLabel()->text(), "YOU ARE\nHERE");
  EXPECT_FALSE(Shown(rows[0]->PriceLabel()));
  // Restaurant two: for sale, its price shows and the marker does not.
  EXPECT_TRUE(Shown(rows[1]->PriceLabel()));
  EXPECT_EQ(rows[1]->PriceLabel()->text(), "2500");
  EXPECT_FALSE(Shown(rows[1]->YouHereLabel()));
  // Restaurant three: out of reach, a padlock where the buttons would be.
  EXPECT_TRUE(Shown(rows[2]->LockedImage()));
  EXPECT_EQ(rows[2]->LockedImage()->sprite(), "Padlock");
  EXPECT_FALSE(rows[2]->UnlockButton()->gameObject().ActiveSelf());
}

TEST_F(SelectionScreen, AnUnaffordableBuyAnswersWithTheCrossAndBuysNothing) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  ASSERT_FALSE(rows[1]->UnlockButton()->interactable());
  const Platform::BigInteger before = Wallet().Model().Value();
  EXPECT_EQ(Count<VelmoraPresenter::CrossAnimation>(), 0);
  Platform::Audio::Init(true);  // muted: no device, but every effect asked for is heard here
  std::vector<Platform::Sound> heard;
  Platform::Connection listening = Platform::Audio::Played().Connect([&heard](Platform::Sound s) { heard.push_back(s); });
  TapButton(*rows[1]->UnlockButton());
  listening.Reset();
  Platform::Audio::Shutdown();
  EXPECT_EQ(Count<VelmoraPresenter::CrossAnimation>(), 1);
  EXPECT_EQ(heard, std::vector<Platform::Sound>{Platform::Sound::Refusal}) << "one refusal, heard once";
  EXPECT_EQ(Wallet().Model().Value(), before);
  EXPECT_EQ(Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["restaurant1"]})");
  EXPECT_EQ(Count<VelmoraPresenter::Celebration>(), 0);
}

TEST_F(SelectionScreen, ABoughtRestaurantIsCelebratedAndItsNameStaysReadable) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  Earn(2500);
  TapButton(*rows[1]->UnlockButton());
  ASSERT_TRUE(rows[1]->SelectButton()->gameObject().ActiveSelf());
  EXPECT_EQ(Count<VelmoraPresenter::Celebration>(), 1);
  EXPECT_EQ(Count<VelmoraPresenter::CrossAnimation>(), 0);
  EXPECT_FALSE(Shown(rows[1]->PriceLabel())) << "nothing left to pay";
  EXPECT_TRUE(Shown(rows[1]->NameLabel()));
  EXPECT_EQ(rows[1]->NameLabel()->text(), "Riverside Ramen House");
  // The name stands out from its row as the open restaurant's does.
  const Platform::Color row = rows[1]->GetComponent<Platform::Image>()->color();
  for (const LevelItemView* bought : {rows[0], rows[1]}) {
    EXPECT_GT(std::abs(Luminance(bought->NameLabel()->color()) - Luminance(row)), 0.4f) << bought->NameLabel()->text();
  }
}

TEST_F(SelectionScreen, EscapeClosesTheScreenAndTheMapOpensItAgain) {
  StartGame();
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  PressEscape();
  harness->Step(1);
  EXPECT_EQ(Find<VelmoraLevels::SelectLevelsCanvas>(), nullptr);
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());

  auto* presenter = Find<VelmoraPresenter::SelectLevelsPresenter>();
  TapButton(*presenter->gameObject().GetComponentInChildren<Platform::Animator>()->gameObject().GetComponent<Platform::Button>());
  EXPECT_NE(presenter->CanvasInstance(), nullptr);
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
}

}  // namespace

// Each sound effect comes at its moment in a real level: a bought zone chimes (a chef or a table section
// is celebrated), a refused purchase buzzes with the cross, a dish landing on the belt knocks, a paying
// guest rings a coin, a guest out of patience groans, a recipe upgrade chimes, a restaurant too dear
// is refused and a new one celebrated. Zones restored from the store make no sound. Audio runs muted here: the game asks for each effect all the same.
#include <vector>

#include "GuestScenario.h"
#include "MetaScenario.h"
#include "buyzone/FreePaySource.h"
#include "levels/LevelItemView.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "presenter/ChefUpgradeHandler.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/RecipeItemView.h"
#include "levels/SelectLevelsPresenter.h"

namespace {

using Platform::Sound;

// The effects the game asks for while it lives.
class SoundLog {
public:
  SoundLog() {
    Platform::Audio::Init(true);  // muted: no device is opened
    _played = Platform::Audio::Played().Connect([this](Sound sound) { heard.push_back(sound); });
  }
  ~SoundLog() {
    _played.Reset();
    Platform::Audio::Shutdown();
  }
  std::vector<Sound> TakeAll() { return std::exchange(heard, {}); }

  std::vector<Sound> heard;

private:
  Platform::Connection _played;
};

class SoundMoments : public GuestScenario::Fixture {
protected:
  SoundLog sounds;
};

TEST_F(SoundMoments, ZonesChimeWhenBoughtAndTheBigOnesAreCelebratedButRestoredOnesStaySilent) {
  StartWithBought({"r1-zone-chair-e1"});
  harness->Step(2);
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{}) << "restored and always-open zones are silent";

  Wallet().Model().Add(Platform::BigInteger(1000));
  Tap(Zone("r1-zone-chair-w2").gameObject());
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Purchase});
  Tap(Zone("r1-zone-chef-ramen").gameObject());
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Celebration});
  VelmoraBuyZone::FreePaySource free;
  Zone("r1-zone-table-west").Buy(free);
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Celebration});

  // A zone the wallet cannot pay: the cross, and the refusal with it.
  Wallet().Model().Spend(Wallet().Model().Value());
  Tap(Zone("r1-zone-slot-2").gameObject());
  EXPECT_FALSE(Zone("r1-zone-slot-2").IsUnlocked());
  EXPECT_EQ(CrossCount(), 1);
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Refusal});
}

TEST_F(SoundMoments, ADishKnocksWhenItLandsOnTheBeltAndAPayingGuestRingsACoin) {
  StartWithBought({});
  VelmoraPresenter::GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  Factory().Stop();
  // Every dish the table holds came with one knock.
  ASSERT_TRUE(StepUntil([&] { return !ActiveTable().FoodPresenters().empty(); }, 30.0f));
  const std::size_t onBelt = ActiveTable().FoodPresenters().size();
  std::vector<Sound> start = sounds.TakeAll();
  EXPECT_EQ(std::count(start.begin(), start.end(), Sound::DishPlaced), static_cast<long>(onBelt));
  EXPECT_EQ(std::count(start.begin(), start.end(), Sound::Coin), 0);

  VelmoraPresenter::ChairPresenter& chair = *ChairOf("r1-zone-chair-w1");
  Tap(guest->gameObject());
  Tap(chair.gameObject());
  ASSERT_TRUE(chair.IsBinded());
  // The coin rings in the very frame the wallet grows, once per dish paid.
  const Platform::BigInteger before = Wallet().Model().Value();
  int coinsWhenPaid = -1;
  Platform::Connection paid = Wallet().Model().ValueChanged().Connect([&] {
    if (coinsWhenPaid < 0) coinsWhenPaid = static_cast<int>(std::count(sounds.heard.begin(), sounds.heard.end(), Sound::Coin));
  });
  ASSERT_TRUE(StepUntil([&] { return Wallet().Model().Value() != before; }, 60.0f));
  harness->Step(1);
  EXPECT_EQ(coinsWhenPaid, 0) << "the wallet grows first, then the coin rings";
  EXPECT_EQ(std::count(sounds.heard.begin(), sounds.heard.end(), Sound::Coin), 1);
}

TEST_F(SoundMoments, AGuestOutOfPatienceGroansOnce) {
  StartWithBought({"r1-zone-chair-e1", "r1-zone-chair-w2"});  // past the progress for timeouts
  VelmoraPresenter::GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  Factory().Stop();
  sounds.TakeAll();
  bool completed = false;
  Platform::Connection heard = guest->Patience().Completed().Connect([&] { completed = true; });
  ASSERT_TRUE(StepUntil([&] { return completed; }, guest->Timeout() + 1.0f));
  harness->Step(1);
  std::vector<Sound> after = sounds.TakeAll();
  EXPECT_EQ(std::count(after.begin(), after.end(), Sound::GuestAngry), 1);
}

class RestaurantSound : public MetaScenario::Fixture {
protected:
  SoundLog sounds;
};

TEST_F(RestaurantSound, AnUnaffordableRestaurantIsRefusedAndBuyingItIsCelebrated) {
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  StartGame();
  auto* presenter = Find<VelmoraPresenter::SelectLevelsPresenter>();
  ASSERT_NE(presenter, nullptr);
  presenter->OnOpenLevelButtonClick();
  VelmoraLevels::SelectLevelsCanvas* screen = presenter->CanvasInstance();
  ASSERT_NE(screen, nullptr);
  auto rows = screen->Views();
  ASSERT_GE(rows.size(), 2u);
  // Too dear yet: the greyed BUY answers with the cross and the refusal.
  harness->Step(1);
  sounds.TakeAll();
  TapButton(*rows[1]->UnlockButton());
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Refusal});
  Earn(100000);
  harness->Step(1);
  sounds.TakeAll();
  TapButton(*rows[1]->UnlockButton());
  ASSERT_TRUE(rows[1]->SelectButton()->gameObject().ActiveSelf()) << "restaurant two was not bought";
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Celebration});
}

TEST_F(RestaurantSound, ARecipeUpgradeChimesWhenBought) {
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  StartGame();
  VelmoraPresenter::ChefPresenter* chef = Chef("sushi");
  auto* handler = Find<VelmoraPresenter::ChefUpgradeHandler>();
  ASSERT_NE(chef, nullptr);
  ASSERT_NE(handler, nullptr);
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  auto* row = handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::RecipeItemView>();
  ASSERT_NE(row, nullptr);
  sounds.TakeAll();
  TapButton(*row->UpgradeButton());
  EXPECT_EQ(sounds.TakeAll(), std::vector<Sound>{Sound::Purchase});
}

}  // namespace

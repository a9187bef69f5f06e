// The chef upgrade screen in restaurant one, through taps: a chef with three recipes, rows that open
// as the recipe before reaches its last level, purchases that pay first, the cooking-time button that
// goes at the last level, and the world paused exactly while the screen is open.
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/CookingTimePresenter.h"
#include "platform/audio/Audio.h"
#include "services/CrossAnimation.h"
#include "services/PauseManager.h"
#include "tutorial/Tutorial.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/RecipeItemView.h"

namespace {

using MetaScenario::Fixture;
using Platform::BigInteger;

// Opens the upgrade screen by tapping the sushi chef, presses the buttons in its rows, and checks
// each purchase in three places: the labels on screen, the chef's levels and the wallet. SetUp
// leaves a started game with the chef and the screen's handler found, while the screen itself
// exists between the opening tap and its closing. The tests therefore tap the chef before they ask
// for the canvas or its rows. The amounts earned are picked against the prices, so a balance of
// exactly zero proves what was charged.
class ChefUpgradeScenario : public Fixture {
protected:
  void SetUp() override {
    Fixture::SetUp();
    // Must be stored before StartGame, so the game starts with the tutorial already done and no
    // stage of it interferes with the taps.
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);  // the tutorial was played before
    StartGame();
    chef = Chef("sushi");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests use chef
    // and handler without checking them again.
    ASSERT_NE(chef, nullptr);
    ASSERT_EQ(chef->Recipes().AllItems().size(), 3u);
    handler = Find<VelmoraPresenter::ChefUpgradeHandler>();
    ASSERT_NE(handler, nullptr);
  }

  // Call it while the screen is open, since Canvas() is null once it has closed. The pointers
  // belong to that one canvas, so fetch them again after reopening. The tests rely on the rows
  // coming in recipe order: index 0 is the maki roll.
  std::vector<VelmoraView::RecipeItemView*> Rows() const {
    std::vector<VelmoraView::RecipeItemView*> rows;
    handler->Canvas()->gameObject().GetComponentsInChildren<VelmoraView::RecipeItemView>(rows);
    return rows;
  }
  static bool Locked(const VelmoraView::RecipeItemView& row) { return row.transform().Find("Locked")->gameObject().ActiveSelf(); }
  static std::string Label(const Platform::Component& row, const char* name) {
    return row.transform().Find(name)->gameObject().GetComponent<Platform::Text>()->text();
  }
  // Levels count from zero here, while the row's label counts from one: level 1 reads "2/4" and
  // level 3, the last, reads "4/4".
  int Level(int recipe) const { return chef->Recipes().AllItems()[static_cast<std::size_t>(recipe)]->UpgradableCost().CurrentLevel(); }

  VelmoraPresenter::ChefPresenter* chef = nullptr;
  VelmoraPresenter::ChefUpgradeHandler* handler = nullptr;
};

// Walks the first recipe through its three upgrades at 20, 45 and 90 coins, checking the row after
// the steps, then opens the second recipe for sale and buys it.
TEST_F(ChefUpgradeScenario, RecipesOpenInOrderAndEachPurchasePaysThenApplies) {
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  EXPECT_EQ(handler->Canvas()->transform().Find("Panel")->Find("ChefName")->gameObject().GetComponent<Platform::Text>()->text(), "Aiko");
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(Locked(*rows[0]));
  EXPECT_TRUE(Locked(*rows[1])) << "the second recipe waits for the first to be fully upgraded";
  EXPECT_TRUE(Locked(*rows[2]));
  EXPECT_EQ(Label(*rows[0], "Name"), "Maki roll");
  EXPECT_EQ(Label(*rows[0], "CostInfo"), "5/piece");
  EXPECT_EQ(Label(*rows[0], "Level"), "1/4");
  EXPECT_EQ(Label(*rows[0], "Difference"), "+3/piece");
  // The new player's 30 coins cover the first upgrade (20), not the cooking time (35).
  EXPECT_TRUE(rows[0]->UpgradeButton()->Interactable());
  auto* cookRow = handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  EXPECT_FALSE(cookRow->UpgradeButton()->Interactable());

  TapButton(*rows[0]->UpgradeButton());
  EXPECT_EQ(Level(0), 1);
  // 30 coins at the start less the 20 of the first upgrade leave 10.
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(10));
  EXPECT_EQ(Label(*rows[0], "Level"), "2/4");
  EXPECT_EQ(Label(*rows[0], "CostInfo"), "8/piece");
  EXPECT_FALSE(rows[0]->UpgradeButton()->Interactable()) << "the next level costs 45";
  // Looks into the stored text while the screen is still open, so the save cannot be waiting for
  // the close or for the end of the game. The match is on the exact spelling, so a space after the
  // colon would fail it.
  EXPECT_NE(Platform::Prefs::GetString("r1-maki").find("\"_currentLevel\":1"), std::string::npos) << "saved at once";

  // A tap on the greyed button buys nothing.
  TapButton(*rows[0]->UpgradeButton());
  EXPECT_EQ(Level(0), 1);

  // 10 left plus 35 makes exactly the 45 of the second upgrade, so the button must accept a
  // balance equal to the price. The same row pointer is read again, which shows that the open row
  // refreshes itself.
  Earn(35);  // 45 now: the row follows the wallet while the screen is open
  EXPECT_TRUE(rows[0]->UpgradeButton()->Interactable());
  TapButton(*rows[0]->UpgradeButton());
  // The purchase above emptied the wallet, so these 90 coins pay the third upgrade and the balance
  // returns to zero.
  Earn(90);
  TapButton(*rows[0]->UpgradeButton());
  EXPECT_EQ(Level(0), 3);
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(0));
  // At the last level the row swaps its button for the "Complete" mark: the button's object is
  // switched off, not merely greyed.
  EXPECT_TRUE(rows[0]->transform().Find("Complete")->gameObject().ActiveSelf());
  EXPECT_FALSE(rows[0]->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(Locked(*rows[1])) << "the last level of the first recipe opens the second at once";
  EXPECT_TRUE(rows[1]->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_EQ(Label(*rows[1], "Name"), "Salmon nigiri");
  EXPECT_TRUE(Locked(*rows[2]));

  // The wallet is empty here, so these 40 coins alone pay for opening the recipe. Opening it is a
  // purchase of its own and swaps the unlock button for the upgrade button.
  Earn(40);
  TapButton(*rows[1]->UnlockButton());
  EXPECT_TRUE(chef->Recipes().AllItems()[1]->IsUnlocked());
  EXPECT_TRUE(rows[1]->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(rows[1]->UnlockButton()->gameObject().ActiveSelf());
}

// Gets two kinds of button greyed by emptying the wallet, then taps each and compares the crosses
// and sounds before and after. The state checks at the end cover both taps together.
TEST_F(ChefUpgradeScenario, AGreyedButtonAnswersWithTheCrossAndBuysNothing) {
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  auto rows = Rows();
  auto* cookRow = handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  // Far more than needed: the three upgrades take 20 + 45 + 90 = 155, and the rest is spent below.
  Earn(100000);
  for (int i = 0; i < 3; ++i) TapButton(*rows[0]->UpgradeButton());  // opens the second recipe for sale
  ASSERT_TRUE(rows[1]->UnlockButton()->gameObject().ActiveSelf());
  Wallet().Model().Spend(Wallet().Model().Value());  // nothing left: every button is greyed
  const struct {
    const char* what;
    const Platform::Button* button;
  } cases[] = {
      {"the cooking time", cookRow->UpgradeButton()},
      {"a recipe for sale", rows[1]->UnlockButton()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.button->interactable());
    // Counted afresh for each case, because the cross of the case before may still be playing. The
    // check below is on the difference of one, not on a total.
    const int crosses = [] {
      std::vector<VelmoraPresenter::CrossAnimation*> all;
      Platform::FindObjectsOfType<VelmoraPresenter::CrossAnimation>(all);
      return static_cast<int>(all.size());
    }();
    Platform::Audio::Init(true);  // muted: no device, but every effect asked for is heard here
    std::vector<Platform::Sound> heard;
    Platform::Connection listening = Platform::Audio::Played().Connect([&heard](Platform::Sound s) { heard.push_back(s); });
    TapButton(*c.button);
    // The listener writes into a vector local to this pass of the loop, so it is disconnected
    // before the audio shuts down and the vector goes away.
    listening.Reset();
    Platform::Audio::Shutdown();
    std::vector<VelmoraPresenter::CrossAnimation*> after;
    Platform::FindObjectsOfType<VelmoraPresenter::CrossAnimation>(after);
    EXPECT_EQ(static_cast<int>(after.size()), crosses + 1) << "a cross where the player tapped";
    // Comparing whole lists also rules out extra sounds: an ordinary click beside the refusal
    // would fail.
    EXPECT_EQ(heard, std::vector<Platform::Sound>{Platform::Sound::Refusal});
  }
  EXPECT_EQ(chef->CookingTime().Time()->CurrentLevel(), 0);
  EXPECT_FALSE(chef->Recipes().AllItems()[1]->IsUnlocked());
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(0));
}

TEST_F(ChefUpgradeScenario, TheCookingTimeButtonGoesAtTheLastLevel) {
  harness->TapWorld(chef->gameObject());
  auto* row = handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  EXPECT_EQ(Label(*row, "TimeInfo"), "0.25/sec");
  EXPECT_EQ(Label(*row, "Difference"), "+0.04/sec");
  // The four levels cost 595 together and the player already holds 30, so 565 more makes the
  // wallet end at exactly zero.
  Earn(35 + 80 + 160 + 320 - 30);
  for (int i = 0; i < 4; ++i) TapButton(*row->UpgradeButton());
  EXPECT_EQ(chef->CookingTime().Time()->CurrentLevel(), 4);
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(0));
  EXPECT_EQ(Label(*row, "TimeInfo"), "0.50/sec");
  EXPECT_TRUE(Drawn("0.50/sec"));
  // rfind with position 0 tests the start of the text, so both a bare "+0" and the earlier
  // "+0.04/sec" would be caught, while a recipe's "+3/piece" passes.
  for (const std::string& text : DrawnTexts()) EXPECT_NE(text.rfind("+0", 0), 0u) << "nothing left to gain, yet " << text << " shows";
  EXPECT_FALSE(row->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(row->transform().Find("Complete")->gameObject().ActiveSelf());
}

TEST_F(ChefUpgradeScenario, AFullyUpgradedRecipeShowsNoGainLeft) {
  harness->TapWorld(chef->gameObject());
  auto rows = Rows();
  Earn(100000);
  for (int i = 0; i < 3; ++i) TapButton(*rows[0]->UpgradeButton());
  ASSERT_EQ(Level(0), 3);
  EXPECT_EQ(Label(*rows[0], "Level"), "4/4");
  EXPECT_TRUE(Drawn("4/4"));
  for (const std::string& text : DrawnTexts()) EXPECT_EQ(text.find("+0/piece"), std::string::npos) << text;
  // Guards the check above against passing because gains have vanished from the rows altogether.
  EXPECT_TRUE(Drawn(Label(*rows[1], "Difference"))) << "the next recipe, now open, still shows what its upgrade adds";
}

// Uses the chef's cooking timer as the witness: it must stand still through 90 steps with the
// screen open and run down again after the close.
TEST_F(ChefUpgradeScenario, OpeningPausesTheWorldAndClosingResumesIt) {
  int closed = 0;
  handler->Closed().Subscribe([&] { ++closed; });
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  const float left = chef->CookingTimer().TimeLeft();
  harness->Step(90);
  EXPECT_FLOAT_EQ(chef->CookingTimer().TimeLeft(), left) << "no cooking behind the screen";
  // A tap on the floor behind the screen reaches nothing.
  harness->TapWorld(chef->gameObject());
  // The chef was tapped again behind the screen; the canvas found in the scene must still be the
  // handler's own, not a second one.
  EXPECT_EQ(Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>() , handler->Canvas());

  TapButton(*handler->Canvas()->CloseButton());
  // Exactly one notice per close; a count of two would mean that listeners run twice.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  EXPECT_EQ(handler->Canvas(), nullptr);
  harness->Step(10);
  EXPECT_LT(chef->CookingTimer().TimeLeft(), left);
  // The chef opens again.
  harness->TapWorld(chef->gameObject());
  EXPECT_TRUE(handler->IsOpen());
}

TEST_F(ChefUpgradeScenario, EscapeClosesTheScreenAsItsCloseButtonDoes) {
  int closed = 0;
  handler->Closed().Subscribe([&] { ++closed; });
  PressEscape();  // nothing open: nothing happens, and the press is not kept for later
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  // Gives a press left over from before the opening a few frames in which it could wrongly close
  // the screen.
  harness->Step(5);
  EXPECT_TRUE(handler->IsOpen());

  PressEscape();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(handler->IsOpen());
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  // The handler counts as closed at once, but the canvas object is looked up in the scene, so
  // frames run first to let its removal finish.
  harness->Step(2);
  EXPECT_EQ(Find<VelmoraView::ChefUpgradeCanvas>(), nullptr);
  harness->TapWorld(chef->gameObject());
  EXPECT_TRUE(handler->IsOpen()) << "the chef opens again after Escape";
}

}  // namespace

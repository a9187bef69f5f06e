// The level selection screen over a small database: the first level owned for free, levels sold in
// order, rows that follow the wallet, entering a bought level, closing, and the open button's animator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "currency/CurrencyPresenter.h"
#include "levels/ButtonMask.h"
#include "levels/LevelInventory.h"
#include "levels/LevelItemView.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSelectTemplates.h"
#include "levels/LevelsCanvasHandler.h"
#include "levels/LevelsDataBase.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "levels/SelectLevelsPresenter.h"
#include "services/PauseManager.h"
#include "support/Harness.h"

namespace {

using Platform::BigInteger;
using VelmoraLevels::View::LevelItemView;

// The scene that counts as open during the tests. It must equal the scene path of level "one" in
// the database below, since that is how the first row is expected to be marked as the level the
// player is in.
constexpr const char* Here = "content/levels/one.json";

class SelectLevels : public ::testing::Test {
protected:
  // Builds the smallest scene the presenter needs: a wallet, an open button with its animator, and
  // a three-level database. The screen itself isn't created here; Open does that by pressing the
  // button.
  void SetUp() override {
    // A scene loader that only remembers what it was asked to open.
    Platform::SceneManager::RegisterLoader([this](const std::string& path) {
      loaded.push_back(path);
      return true;
    });
    // Makes level one the current scene through the loader registered above. That call is recorded
    // too, so the list is cleared next and a test sees only the loads it causes itself.
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Here));
    loaded.clear();
    // The list order is the order of sale. The price "1k" reads as 1000, which the purchase test
    // relies on when it pays 100 and then 1000 out of 1100.
    database = VelmoraLevels::Data::LevelsDataBase::FromText("levels.json", R"({"levels": [
        {"id": "one", "name": "One", "icon": "i1", "price": "0", "scene": "content/levels/one.json"},
        {"id": "two", "name": "Two", "icon": "i2", "price": "100", "scene": "content/levels/two.json"},
        {"id": "three", "name": "Three", "icon": "i3", "price": "1k", "scene": "content/levels/three.json"}]})");
    // Created inactive, so that the wallet, the button and the presenter are all in place before
    // SetActive below switches the object on.
    Platform::GameObject* hud = Platform::GameObject::Create("Hud", nullptr, false);
    wallet = hud->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
    Platform::GameObject* buttonObject = Platform::GameObject::Create("Open", &hud->transform());
    buttonObject->AddComponent<Platform::RectTransform>();
    openButton = buttonObject->AddComponent<Platform::Button>();
    animator = buttonObject->AddComponent<Platform::Animator>(VelmoraLevels::LevelSelectTemplates::OpenButtonController());
    VelmoraPresenter::SelectLevelsPresenter::Settings s;
    // No test here supplies any progress, so this threshold is never met and the open button's
    // animator stays in its Hidden state. The button still answers Press, which is why the tests
    // can open the screen.
    s.progressToShow = 0.5f;
    // The balance from which the button asks for attention. It counts from exactly this amount:
    // 500 sets the animator's flag and 499 clears it.
    s.costToAttentionButton = VelmoraCurrency::Utils::SerializableBigInteger("500");
    s.currency = wallet;
    s.canvasTemplate = VelmoraLevels::LevelSelectTemplates::Screen(database);
    s.openLevelsButton = openButton;
    s.buttonAnimator = animator;
    presenter = hud->AddComponent<VelmoraPresenter::SelectLevelsPresenter>(std::move(s));
    hud->SetActive(true);
    // Tests start from an empty wallet whatever balance the presenter came up with, so the amounts
    // they set are absolute.
    SetBalance(0);
  }

  // Reaches the target through the model's own Spend and Add, so the wallet's listeners hear of it
  // as they would in play. At most one branch acts: going from 500 to 499 spends 1, and going from
  // 99 to 100 adds 1. Setting the present balance again calls neither.
  void SetBalance(int coins) {
    VelmoraCurrency::Currency& model = wallet->Model();
    if (model.Value() > BigInteger(coins)) model.Spend(model.Value() - BigInteger(coins));
    if (model.Value() < BigInteger(coins)) model.Add(BigInteger(coins) - model.Value());
  }
  // The inventory is read on opening, so a test that needs owned levels must write the save record
  // before calling this. The returned rows are plain pointers into the open canvas and must not be
  // used once that canvas has been closed and a frame has passed.
  std::vector<LevelItemView*> Open() {
    openButton->Press();
    return presenter->CanvasInstance()->Views();
  }
  static bool Active(Platform::Button* button) { return button->gameObject().ActiveSelf(); }
  // Looks up the child named "Mask" under the row's buy button and reads whether its image is
  // drawn. The lookup isn't checked for null, so renaming that child in the template breaks this
  // helper.
  static bool VeilShown(LevelItemView& row) {
    return row.UnlockButton()->transform().Find("Mask")->gameObject().GetComponent<Platform::Image>()->enabled();
  }

  VelmoraTest::Harness harness;
  // Paths passed to the loader, in call order.
  std::vector<std::string> loaded;
  std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase> database;
  VelmoraCurrency::CurrencyPresenter* wallet = nullptr;
  Platform::Button* openButton = nullptr;
  Platform::Animator* animator = nullptr;
  VelmoraPresenter::SelectLevelsPresenter* presenter = nullptr;
};

TEST_F(SelectLevels, TheFirstOpeningGivesTheFirstLevelAndSellsOnlyTheNext) {
  auto rows = Open();
  ASSERT_EQ(rows.size(), 3u);
  // The record is written by the opening itself; nothing has been bought yet.
  EXPECT_EQ(Platform::Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["one"]})");
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());

  // The open level: bought, marked, no way to enter it again.
  EXPECT_FALSE(rows[0]->LockMask()->enabled());
  EXPECT_TRUE(rows[0]->YouHereImage()->enabled());
  EXPECT_FALSE(Active(rows[0]->SelectButton()));
  EXPECT_FALSE(Active(rows[0]->UnlockButton()));
  // The next one is for sale, with its name and price.
  EXPECT_TRUE(Active(rows[1]->UnlockButton()));
  EXPECT_FALSE(Active(rows[1]->SelectButton()));
  EXPECT_TRUE(rows[1]->LockMask()->enabled());
  EXPECT_FALSE(rows[1]->LockedImage()->enabled());
  EXPECT_EQ(rows[1]->NameLabel()->text(), "Two");
  EXPECT_EQ(rows[1]->PriceLabel()->text(), "100");
  EXPECT_EQ(rows[1]->Icon()->sprite(), "i2");
  // Everything after it is locked.
  EXPECT_EQ(rows[2]->NameLabel()->text(), "???");
  EXPECT_EQ(rows[2]->NameLabel()->color(), Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(rows[2]->LockedImage()->enabled());
  EXPECT_FALSE(Active(rows[2]->UnlockButton()));
}

// Levels count as bought only in an unbroken run from the first. With one and three in the record,
// two is the next for sale and three stays hidden although it is owned.
TEST_F(SelectLevels, AnOwnedLevelBelowAGapStaysLocked) {
  Platform::Prefs::SetString(VelmoraLevels::LevelInventory::SaveKey, R"({"_unlockedLevels":["one","three"]})");
  auto rows = Open();
  EXPECT_TRUE(Active(rows[1]->UnlockButton()));
  EXPECT_EQ(rows[2]->NameLabel()->text(), "???");
  EXPECT_FALSE(Active(rows[2]->SelectButton()));
}

TEST_F(SelectLevels, BuyingALevelTheInventoryAlreadyHoldsTakesNoCoins) {
  // Owned one and three: buying two makes three buyable, and the inventory already holds it.
  Platform::Prefs::SetString(VelmoraLevels::LevelInventory::SaveKey, R"({"_unlockedLevels":["one","three"]})");
  // Enough for both prices, so the second purchase isn't refused for lack of coins: 2000 - 100 =
  // 1900, and a further 1000 would be affordable if it were charged.
  SetBalance(2000);
  auto rows = Open();
  rows[1]->UnlockButton()->Press();
  EXPECT_EQ(wallet->Model().Value(), BigInteger(1900));
  ASSERT_TRUE(Active(rows[2]->UnlockButton()));
  rows[2]->UnlockButton()->Press();
  EXPECT_EQ(wallet->Model().Value(), BigInteger(1900)) << "nothing is paid for a level already owned";
  EXPECT_TRUE(Active(rows[2]->SelectButton()));
  EXPECT_FALSE(Active(rows[2]->UnlockButton()));
  // New purchases go to the end of the record, so the order is the order of buying and not that of
  // the database.
  EXPECT_EQ(Platform::Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["one","three","two"]})");
}

TEST_F(SelectLevels, RowsFollowTheWalletAndTheVeilFollowsTheButtonByTheNextFrame) {
  // One coin below the price of level two, to test both sides of the limit.
  SetBalance(99);
  auto rows = Open();
  EXPECT_FALSE(rows[1]->UnlockButton()->interactable());
  // The button itself changes at once, but the veil over it catches up during a frame, so a step
  // is needed before looking at it.
  harness.Step(1);
  EXPECT_TRUE(VeilShown(*rows[1]));
  SetBalance(100);
  EXPECT_TRUE(rows[1]->UnlockButton()->interactable()) << "exactly the price affords it";
  // Level three costs 1000, so its button must stay off at 100 coins even though the row isn't
  // showing it.
  EXPECT_FALSE(rows[2]->UnlockButton()->interactable()) << "hidden buttons follow too";
  harness.Step(1);
  EXPECT_FALSE(VeilShown(*rows[1]));
}

TEST_F(SelectLevels, BuyingPaysRecordsAndOpensTheNextRowUntilTheLast) {
  // The sum of both prices. After the first purchase exactly 1000 is left, so the second checks
  // again that a balance equal to the price is enough.
  SetBalance(1100);
  auto rows = Open();
  rows[1]->UnlockButton()->Press();
  EXPECT_EQ(wallet->Model().Value(), BigInteger(1000));
  EXPECT_EQ(Platform::Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), R"({"_unlockedLevels":["one","two"]})");
  EXPECT_TRUE(Active(rows[1]->SelectButton()));
  EXPECT_FALSE(rows[1]->LockMask()->enabled());
  EXPECT_TRUE(Active(rows[2]->UnlockButton()));
  EXPECT_EQ(rows[2]->NameLabel()->text(), "Three");
  EXPECT_TRUE(rows[2]->UnlockButton()->interactable()) << "the wallet's change refreshed the rows";

  // Buying the last level has no following row to open, and must still finish by turning this row
  // from buying to entering.
  rows[2]->UnlockButton()->Press();
  EXPECT_EQ(wallet->Model().Value(), BigInteger(0));
  EXPECT_TRUE(Active(rows[2]->SelectButton()));
  EXPECT_FALSE(Active(rows[2]->UnlockButton()));
}

TEST_F(SelectLevels, ARefusedPaymentChangesNothing) {
  SetBalance(50);
  auto rows = Open();
  const std::string stored = Platform::Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey);
  // A tap never reaches the greyed button; with the button forced on, the handler itself refuses.
  ASSERT_FALSE(rows[1]->UnlockButton()->interactable());
  // Press would do nothing on a disabled button, so it is forced on to reach the purchase handler.
  // With 50 coins against a price of 100, the balance, the record and both rows must stay as they
  // were.
  rows[1]->UnlockButton()->SetInteractable(true);
  rows[1]->UnlockButton()->Press();
  EXPECT_EQ(wallet->Model().Value(), BigInteger(50));
  EXPECT_EQ(Platform::Prefs::GetString(VelmoraLevels::LevelInventory::SaveKey), stored);
  EXPECT_TRUE(Active(rows[1]->UnlockButton()));
  EXPECT_EQ(rows[2]->NameLabel()->text(), "???");
}

TEST_F(SelectLevels, EnteringABoughtLevelResumesTheWorldAndLoadsItsScene) {
  Platform::Prefs::SetString(VelmoraLevels::LevelInventory::SaveKey, R"({"_unlockedLevels":["one","two"]})");
  auto rows = Open();
  ASSERT_TRUE(Active(rows[1]->SelectButton()));
  rows[1]->SelectButton()->Press();
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  // Compares the whole list, so a second load or a reload of the current scene would fail as well.
  EXPECT_EQ(loaded, std::vector<std::string>{"content/levels/two.json"});
  // The chosen scene's path is also stored under the loader's own key, apart from the record of
  // owned levels.
  EXPECT_EQ(Platform::Prefs::GetString(VelmoraLevels::LevelLoader::LevelSaveKey), "content/levels/two.json");
}

TEST_F(SelectLevels, ClosingResumesTheWorldAndTheButtonStillOpens) {
  Open();
  // A Ref and not a plain pointer, because it turns false once the canvas is destroyed, while a
  // pointer would just dangle. It is tested after a step, which gives the removal a frame to
  // happen.
  Platform::Ref<VelmoraLevels::SelectLevelsCanvas> first(presenter->CanvasInstance());
  first->CloseButton()->Press();
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  harness.Step(1);
  EXPECT_FALSE(first);
  // Opening again must build a fresh canvas with all its rows and pause the world once more.
  auto rows = Open();
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
}

TEST_F(SelectLevels, AttentionFollowsTheWalletBothWays) {
  // One frame with an empty wallet, to see that the flag starts out false.
  harness.Step(1);
  EXPECT_FALSE(animator->GetBool(VelmoraPresenter::SelectLevelsPresenter::AttentionParameter));
  SetBalance(500);
  EXPECT_TRUE(animator->GetBool(VelmoraPresenter::SelectLevelsPresenter::AttentionParameter));
  SetBalance(499);
  EXPECT_FALSE(animator->GetBool(VelmoraPresenter::SelectLevelsPresenter::AttentionParameter));
  EXPECT_TRUE(animator->IsInState("Hidden")) << "without enough progress the button stays hidden";
}

}  // namespace

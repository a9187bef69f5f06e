// The chef upgrade flow on a chef built in code: rows open one after another as recipes reach their
// last level, a purchase pays first and then applies, the rows follow the balance, the cooking-time
// button goes at its last level, and the world is paused exactly while the screen is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "currency/CurrencyPresenter.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/ChefUpgradeMediator.h"
#include "presenter/CookTimeDataProvider.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/RecipeData.h"
#include "presenter/RecipeItemDataProvider.h"
#include "services/PauseManager.h"
#include "services/ScreenRaycaster.h"
#include "support/Harness.h"
#include "MetaChef.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/RecipeItemView.h"
#include "view/UpgradeScreenTemplates.h"

namespace {

using Platform::BigInteger;

// Drives the upgrade screen the way a player does and checks the wallet, the chef's model and the
// rows against each other. Each test starts with an empty wallet, a chef built in code and a
// handler that holds the wallet. Calling Init on the handler with the chef opens the screen; the
// row helpers go through the handler's canvas, so they need that call first. Presses on row
// buttons then spend from the wallet and raise levels in the chef's model, and the tests read the
// outcome back from both sides. Expected sums come from the prices the built chef carries, such as
// 20 for the first soup upgrade.
class ChefUpgrade : public ::testing::Test {
protected:
  void SetUp() override {
    Platform::GameObject* walletObject = Platform::GameObject::Create("Wallet");
    wallet = walletObject->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
    // A new player's start coins would blur the sums below: start from an empty wallet.
    if (wallet->Model().Value() > BigInteger(0)) wallet->Model().Spend(wallet->Model().Value());
    // The second argument is the key the cooking time is saved under; the cooking-time test reads
    // the saved level back from Prefs with it.
    chef = MetaChef::Build("Chef", "chef-time");
    Platform::GameObject* handlerObject = Platform::GameObject::Create("Upgrades");
    handler = handlerObject->AddComponent<VelmoraPresenter::ChefUpgradeHandler>(wallet, VelmoraView::UpgradeScreenTemplates::Screen());
  }

  // The open screen's rows: cooking time first, then the recipes in the chef's order.
  std::vector<VelmoraView::RecipeItemView*> RecipeRows() const {
    // The rows belong to the open screen, so these pointers must not be used once it has closed
    // and been destroyed.
    std::vector<VelmoraView::RecipeItemView*> rows;
    handler->Canvas()->gameObject().GetComponentsInChildren<VelmoraView::RecipeItemView>(rows);
    return rows;
  }
  VelmoraView::CookTimeUpgradeView* CookRow() const {
    return handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  }
  // Reads the row's own "Locked" child rather than the model, so it tells what the player sees.
  static bool Locked(const VelmoraView::RecipeItemView& row) { return row.transform().Find("Locked")->gameObject().ActiveSelf(); }
  void Add(int coins) { wallet->Model().Add(BigInteger(coins)); }
  BigInteger Balance() const { return wallet->Model().Value(); }

  // Built with the fixture, before SetUp runs, so the harness is in place when the first object is
  // created. The pointers below do not own what they point to.
  VelmoraTest::Harness harness;
  VelmoraCurrency::CurrencyPresenter* wallet = nullptr;
  VelmoraPresenter::ChefPresenter* chef = nullptr;
  VelmoraPresenter::ChefUpgradeHandler* handler = nullptr;
};

TEST_F(ChefUpgrade, ProvidersReadTheModelLiveAndWrapThePriceAtTheLastLevel) {
  auto& items = chef->Recipes().AllItems();
  // Both providers are made before any upgrade and kept through them; the later checks would fail
  // if a provider had copied its numbers when it was built.
  VelmoraPresenter::RecipeItemDataProvider soup(items[0], *chef);
  VelmoraPresenter::RecipeItemDataProvider pie(items[1], *chef);
  EXPECT_EQ(pie.Price(), BigInteger(30)) << "a locked recipe costs its unlock price";
  EXPECT_EQ(soup.Price(), BigInteger(20));
  EXPECT_EQ(soup.RecipeCost(), BigInteger(10));
  EXPECT_EQ(soup.NextRecipeCost(), BigInteger(15));
  chef->Upgrade("soup");
  chef->Upgrade("soup");
  EXPECT_TRUE(soup.MaxLevelReached());
  // The price is looked up one level ahead and wraps around. At level 0 of 3 it reads entry 1,
  // which is 20; after two upgrades it reads entry 0, which is 0.
  EXPECT_EQ(soup.Price(), BigInteger(0)) << "(2 + 1) mod 3 = 0";
  // What the dish sells for does not wrap like the price: at the last level the next cost stays at
  // the top value instead of falling back to 10.
  EXPECT_EQ(soup.NextRecipeCost(), BigInteger(25));
  EXPECT_EQ(soup.CurrentLevelIndex(), 2);
  EXPECT_EQ(soup.LevelsCount(), 3);

  VelmoraPresenter::CookTimeDataProvider time(chef->CookingTime());
  EXPECT_EQ(time.Price(), BigInteger(25));
  EXPECT_FLOAT_EQ(time.NextTime(), 3.0f);
  chef->CookingTime().Upgrade();
  chef->CookingTime().Upgrade();
  EXPECT_EQ(time.Price(), BigInteger(0));
  EXPECT_FLOAT_EQ(time.CurrentTime(), 2.0f);
  // The next time stays at the last level's 2 seconds, while the price beside it has wrapped to 0.
  // A view must therefore not take a price of 0 as a free upgrade.
  EXPECT_FLOAT_EQ(time.NextTime(), 2.0f);
}

TEST_F(ChefUpgrade, RowsOpenInOrderAsTheRecipeBeforeReachesItsLastLevel) {
  // Upgraded before the screen opens, so the first checks cover the state the rows are built with;
  // the presses further down cover rows changing while they are shown.
  chef->Upgrade("soup");
  chef->Upgrade("soup");  // the first recipe is done, the second is not
  handler->Init(*chef);
  auto rows = RecipeRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(Locked(*rows[0]));
  EXPECT_TRUE(rows[0]->transform().Find("Complete")->gameObject().ActiveSelf());
  EXPECT_FALSE(Locked(*rows[1]));
  EXPECT_TRUE(rows[1]->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(Locked(*rows[2]));
  // A locked row hides the recipe's name as well, while the pie's row, open but not yet bought,
  // already shows its own.
  EXPECT_EQ(rows[2]->transform().Find("Name")->gameObject().GetComponent<Platform::Text>()->text(), "???");
  EXPECT_EQ(rows[1]->transform().Find("Name")->gameObject().GetComponent<Platform::Text>()->text(), "Dish pie");

  Add(1000);
  rows[1]->UnlockButton()->Press();
  EXPECT_TRUE(Locked(*rows[2])) << "unlocked, but not fully upgraded";
  rows[1]->UpgradeButton()->Press();
  rows[1]->UpgradeButton()->Press();
  EXPECT_FALSE(Locked(*rows[2])) << "the next row opens the moment the one before is done";
  EXPECT_TRUE(rows[2]->UnlockButton()->gameObject().ActiveSelf());
  // 1000 - 30 - 50 - 70 leaves 850, so the three presses were charged once each and the third row
  // opened without costing anything.
  EXPECT_EQ(Balance(), BigInteger(1000 - 30 - 50 - 70)) << "unlock 30, then levels at 50 and 70";
}

TEST_F(ChefUpgrade, APurchasePaysFirstThenAppliesThenRendersThenRefreshes) {
  handler->Init(*chef);
  Add(20);  // exactly the soup's next price
  auto rows = RecipeRows();
  VelmoraView::RecipeItemView& soup = *rows[0];
  ASSERT_TRUE(soup.UpgradeButton()->Interactable());
  std::vector<std::string> order;
  // Subscribed after the 20 coins were added, so the purchase is the first change it records. The
  // entry holds the level at the moment of payment: 0 means the upgrade had not been applied yet.
  wallet->Model().ValueChanged().Subscribe([&] {
    order.push_back("paid at level " + std::to_string(chef->Recipes().AllItems()[0]->UpgradableCost().CurrentLevel()));
  });

  soup.UpgradeButton()->Press();

  // This has to be compared before more coins are earned below, since that change adds another
  // entry to the list.
  EXPECT_EQ(order, (std::vector<std::string>{"paid at level 0"}));
  EXPECT_EQ(chef->Recipes().AllItems()[0]->UpgradableCost().CurrentLevel(), 1);
  EXPECT_EQ(Balance(), BigInteger(0));
  // Levels count from 0 in the model and from 1 on the screen, so level 1 of 3 reads "2/3".
  EXPECT_EQ(soup.transform().Find("Level")->gameObject().GetComponent<Platform::Text>()->text(), "2/3");
  EXPECT_FALSE(soup.UpgradeButton()->Interactable()) << "nothing with a price above 0 is affordable at 0";
  EXPECT_FALSE(CookRow()->UpgradeButton()->Interactable());
  // Earning coins refreshes the rows at once.
  Add(25);
  // 25 is exactly the cooking time's first price, so a balance equal to the price is enough. The
  // soup's next level costs more than that and stays off.
  EXPECT_TRUE(CookRow()->UpgradeButton()->Interactable());
  EXPECT_FALSE(soup.UpgradeButton()->Interactable());
}

TEST_F(ChefUpgrade, ABuyWithoutTheCoinsFailsInTheWalletAndChangesNothing) {
  handler->Init(*chef);
  auto rows = RecipeRows();
  // Taps never reach a button that is not interactable; a click on a button forced on meets the
  // wallet's refusal.
  ASSERT_FALSE(rows[0]->UpgradeButton()->Interactable());
  rows[0]->UpgradeButton()->SetInteractable(true);
  // The wallet is empty and the price is 20. Because payment comes before the upgrade, the
  // exception leaves the level untouched.
  EXPECT_THROW(rows[0]->UpgradeButton()->Press(), Platform::InvalidOperationException);
  EXPECT_EQ(chef->Recipes().AllItems()[0]->UpgradableCost().CurrentLevel(), 0);
}

TEST_F(ChefUpgrade, TheCookingTimeButtonHidesAtTheLastLevel) {
  handler->Init(*chef);
  // Exactly both cooking-time upgrades, 25 and then 45, so the balance must end at 0.
  Add(70);
  VelmoraView::CookTimeUpgradeView& row = *CookRow();
  // The label shows dishes per second, the inverse of the cooking time: 1 / 4 gives 0.25, and
  // after two upgrades 1 / 2 gives 0.50.
  EXPECT_EQ(row.transform().Find("TimeInfo")->gameObject().GetComponent<Platform::Text>()->text(), "0.25/sec");
  row.UpgradeButton()->Press();
  EXPECT_TRUE(row.UpgradeButton()->gameObject().ActiveSelf());
  row.UpgradeButton()->Press();
  EXPECT_EQ(Balance(), BigInteger(0));
  EXPECT_FLOAT_EQ(chef->CookingTime().Time()->Value(), 2.0f);
  EXPECT_FALSE(row.UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(row.transform().Find("Complete")->gameObject().ActiveSelf());
  EXPECT_EQ(row.transform().Find("TimeInfo")->gameObject().GetComponent<Platform::Text>()->text(), "0.50/sec");
  EXPECT_EQ(row.DataProvider().Price(), BigInteger(0)) << "the price wraps to level 0";
  // The level is written under the chef's key as part of the purchase; nothing in this test asks
  // for a save.
  EXPECT_EQ(Platform::Prefs::GetString("chef-time").find("\"_currentLevel\":2") != std::string::npos, true);
}

TEST_F(ChefUpgrade, OpeningPausesClosingResumesAndEachIsAnnouncedOnce) {
  int opened = 0;
  int closed = 0;
  handler->Opened().Subscribe([&] {
    EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused()) << "Opened comes before the pause";
    ++opened;
  });
  handler->Closed().Subscribe([&] { ++closed; });
  handler->Init(*chef);
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  // Taken once the screen is open, so the same value serves twice: the timer must equal it while
  // paused and fall below it after closing.
  const float before = chef->CookingTimer().TimeLeft();
  harness.Step(30);
  EXPECT_FLOAT_EQ(chef->CookingTimer().TimeLeft(), before) << "the chef does not cook while the screen is open";

  handler->Canvas()->CloseButton()->Press();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  // The canvas is checked after a frame has passed, whereas the closing event and the end of the
  // pause are checked straight after the press.
  harness.Step(1);
  EXPECT_EQ(handler->Canvas(), nullptr);
  // The closed screen's wallet subscription is gone: earning does not touch destroyed rows.
  Add(10);
  harness.Step(2);
  EXPECT_LT(chef->CookingTimer().TimeLeft(), before);
}

TEST_F(ChefUpgrade, TheMediatorOpensTheFirstHitChefAndIgnoresOtherHits) {
  // A camera looking along +Z at the chef (at the origin), and a wall halfway that covers the chef
  // and more: every ray through the chef meets the wall first.
  Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
  cameraObject->transform().SetPosition(Platform::Vector3(0.0f, 0.0f, -10.0f));
  cameraObject->AddComponent<Platform::Camera>();
  Platform::GameObject* wall = Platform::GameObject::Create("Wall");
  wall->transform().SetPosition(Platform::Vector3(0.0f, 0.0f, -5.0f));
  wall->AddComponent<Platform::BoxCollider>(Platform::Vector3(4.0f, 4.0f, 0.2f));
  Platform::GameObject* besideTheChef = Platform::GameObject::Create("Beside the chef");
  // This point is on the 4 by 4 wall, yet its ray misses the chef. From the camera at z = -10
  // through (1.5, 1.5) at z = -5, the ray reaches (3, 3) at z = 0, well away from the origin.
  besideTheChef->transform().SetPosition(Platform::Vector3(1.5f, 1.5f, -5.0f));
  Platform::GameObject* mediatorObject = Platform::GameObject::Create("Mediator");
  auto* raycaster = mediatorObject->AddComponent<VelmoraPresenter::ScreenRaycaster>();
  mediatorObject->AddComponent<VelmoraPresenter::ChefUpgradeMediator>(raycaster, handler);
  int opened = 0;
  handler->Opened().Subscribe([&] { ++opened; });
  int hitCount = 0;
  // Counts what the ray met, so that an unopened screen can be told from a tap that hit nothing at
  // all.
  raycaster->Raycasted().Subscribe([&](const std::vector<Platform::RaycastHit>& hits) { hitCount = static_cast<int>(hits.size()); });
  harness.Step(1);

  harness.TapWorld(*besideTheChef);
  EXPECT_EQ(hitCount, 1) << "the tap meets the wall only";
  EXPECT_EQ(opened, 0) << "a tap that hits no chef opens nothing";

  harness.TapWorld(chef->gameObject());
  EXPECT_EQ(hitCount, 2) << "the tap meets the wall and the chef behind it";
  EXPECT_EQ(opened, 1) << "a chef behind another object opens";
  ASSERT_NE(handler->Canvas(), nullptr);
  // The panel shows the chef's own display name, not "Chef", the name its object was built with.
  EXPECT_EQ(handler->Canvas()->transform().Find("Panel")->Find("ChefName")->gameObject().GetComponent<Platform::Text>()->text(), "Mira");
}

}  // namespace

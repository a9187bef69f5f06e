// Tutorial conditions and chef-upgrade hints on chefs built in code: only the first announced chef
// counts, hints react to the next wallet change or screen opening, and go with their stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MetaChef.h"
#include "currency/CurrencyPresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/ChefCookTimeUpgradeCondition.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/ChefUpgradeCondition.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/ChefUpgradeTutorialView.h"
#include "presenter/UnlockableChefPresenter.h"
#include "presenter/CookingTimePresenter.h"
#include "support/Harness.h"
#include "platform/scene/Screen.h"
#include "services/CrossTemplates.h"
#include "view/ChefTutorialCanvas.h"
#include "view/RecipeItemView.h"
#include "view/UpgradeScreenTemplates.h"

namespace {

using Platform::BigInteger;

// Exercises the tutorial's completion conditions and its upgrade hints against chefs that appear
// by unlocking buy zones. An unlock makes the initialization announce a chef, and the conditions
// and hints learn from that announcement which chef to follow. A hint listens between OnStart and
// OnEnd: wallet changes bring its arrow, while the handler opening the upgrade screen brings its
// highlight. The tests steer both through SetBalance and the handler, and most of what they check
// depends on the order of those calls. Some tests restart the harness and run SetUp again for each
// case, which replaces the objects the fixture points to.
Platform::PrefabPtr Marker(const char* name) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  return prefab;
}

// An overlay with two slots and a highlight, as the designer's template has them.
Platform::PrefabPtr Overlay() {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Overlay";
  // Runs when the overlay is instantiated, with the new object as root, so each overlay gets slots
  // and a highlight of its own.
  prefab->build = [](Platform::GameObject& root) {
    auto slot = [&](const char* name) {
      Platform::GameObject* object = Platform::GameObject::Create(name, &root.transform());
      return object->AddComponent<Platform::RectTransform>();
    };
    Platform::RectTransform* cook = slot("CookSlot");
    Platform::RectTransform* food = slot("FoodSlot");
    Platform::RectTransform* content = slot("Highlight");
    // Placed off centre on purpose: a hint that moved the highlight into a slot without resetting
    // its position would leave it at (40, 40), and the recipe test checks for zero.
    content->transform().SetLocalPosition(Platform::Vector3(40.0f, 40.0f, 0.0f));
    root.AddComponent<VelmoraView::ChefTutorialCanvas>(cook, food, content);
  };
  return prefab;
}

class TutorialStages : public ::testing::Test {
protected:
  void SetUp() override {
    Platform::GameObject* walletObject = Platform::GameObject::Create("Wallet");
    wallet = walletObject->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
    // Takes away a new player's start coins, so the amounts in the tests are whole balances.
    SetBalance(0);
    // Two chefs behind buy zones: the initialization announces each one as its zone unlocks it.
    Platform::GameObject* chefsObject = Platform::GameObject::Create("Chefs", nullptr, false);
    // Each zone's chef gets its own time key and recipe prefix, which keeps the two chefs' saved
    // progress apart. One test reuses the first chef's pair on purpose.
    auto unlock = [&](const char* name, const char* timeGuid, const char* prefix) {
      Platform::GameObject* zone = Platform::GameObject::Create(name, &chefsObject->transform());
      return zone->AddComponent<VelmoraPresenter::UnlockableChefPresenter>(MetaChef::Template(name, timeGuid, prefix), wallet);
    };
    firstUnlock = unlock("First chef", "first-time", "a-");
    secondUnlock = unlock("Second chef", "second-time", "b-");
    chefs = chefsObject->AddComponent<VelmoraPresenter::ChefPresenterInitialization>();
    // The parent was created inactive, so the zones and the initialization are all in place before
    // any of them goes live.
    chefsObject->SetActive(true);
    // When a test runs SetUp again, this assignment replaces the connection to the previous
    // initialization.
    announced = chefs->Unlocked().Connect([this](VelmoraPresenter::ChefPresenter& chef) { lastAnnounced = &chef; });
    handler = Platform::GameObject::Create("Upgrades")->AddComponent<VelmoraPresenter::ChefUpgradeHandler>(
        wallet, VelmoraView::UpgradeScreenTemplates::Screen());
    arrowRoot = Platform::GameObject::Create("Over the chef");
    // Away from the origin, so an arrow left at its default position cannot pass for one placed
    // over the chef.
    arrowRoot->transform().SetPosition(Platform::Vector3(2.0f, 0.0f, 3.0f));
  }

  // Reaches the balance through one Spend or one Add of the difference, so listeners hear a real
  // change: from 100 to 19 it spends 81, and from 19 to 20 it adds 1. When the balance already
  // matches, neither runs and no change is announced.
  void SetBalance(int coins) {
    VelmoraCurrency::Currency& model = wallet->Model();
    if (model.Value() > BigInteger(coins)) model.Spend(model.Value() - BigInteger(coins));
    if (model.Value() < BigInteger(coins)) model.Add(BigInteger(coins) - model.Value());
  }
  // Unlocks a chef the way its buy zone does and answers the chef the initialization announced.
  VelmoraPresenter::ChefPresenter& Unlock(VelmoraPresenter::UnlockableChefPresenter* unlockable) {
    // Cleared first, so a chef announced by an earlier unlock cannot be taken for this one.
    lastAnnounced = nullptr;
    unlockable->Unlock(unlockable->transform(), false, unlockable->gameObject().name());
    EXPECT_NE(lastAnnounced, nullptr) << "the unlock announces its chef";
    return *lastAnnounced;
  }
  template <class View>
  View* MakeHint() {
    VelmoraPresenter::ChefUpgradeTutorialView::Settings s;
    s.maskCanvasTemplate = Overlay();
    s.arrowTemplate = Marker("Arrow");
    s.arrowRoot = &arrowRoot->transform();
    // Despite the field's name this is the handler, whose opening and closing of the screen the
    // hint follows.
    s.chefUpgradeMediator = handler;
    s.chefInitialization = chefs;
    s.currencyPresenter = wallet;
    return Platform::GameObject::Create("Hint")->AddComponent<View>(s);
  }

  VelmoraTest::Harness harness;
  VelmoraCurrency::CurrencyPresenter* wallet = nullptr;
  VelmoraPresenter::ChefPresenterInitialization* chefs = nullptr;
  VelmoraPresenter::UnlockableChefPresenter* firstUnlock = nullptr;
  VelmoraPresenter::UnlockableChefPresenter* secondUnlock = nullptr;
  VelmoraPresenter::ChefPresenter* lastAnnounced = nullptr;
  Platform::Connection announced;
  VelmoraPresenter::ChefUpgradeHandler* handler = nullptr;
  Platform::GameObject* arrowRoot = nullptr;
};

TEST_F(TutorialStages, ChefConditionsFollowOnlyTheFirstAnnouncedChef) {
  // Pairs a condition with the upgrade that should complete it, so both conditions go through the
  // same sequence.
  struct Case {
    const char* what;
    std::function<Platform::Component*(VelmoraPresenter::ChefPresenterInitialization*)> make;
    std::function<void(VelmoraPresenter::ChefPresenter&)> upgrade;
  };
  const Case cases[] = {
      {"first recipe",
       [](auto* init) { return Platform::GameObject::Create("C")->AddComponent<VelmoraPresenter::ChefUpgradeCondition>(init); },
       [](VelmoraPresenter::ChefPresenter& chef) { chef.Upgrade(chef.Recipes().AllItems()[0]->ItemID()); }},
      {"cooking time",
       [](auto* init) { return Platform::GameObject::Create("C")->AddComponent<VelmoraPresenter::ChefCookTimeUpgradeCondition>(init); },
       [](VelmoraPresenter::ChefPresenter& chef) { chef.CookingTime().Upgrade(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, and the previous case left saved levels behind.
    // Restarting and setting up again gives each case new objects, so the pointers must be read
    // after this.
    harness.Restart();
    SetUp();
    // A cross cast: make returns a plain component, and the condition interface is a separate base
    // of the same object.
    auto* condition = dynamic_cast<VelmoraTutorial::ITutorialStageCondition*>(c.make(chefs));
    ASSERT_NE(condition, nullptr);
    // A chef on the floor that no zone announced, keeping the records the first chef will load.
    c.upgrade(*MetaChef::Build("Stray chef", "first-time", "a-"));
    EXPECT_FALSE(condition->Completed()) << "nothing announced yet";
    // The second zone opens first, so its chef is the one that counts. The first zone's chef
    // arrives later with the stray chef's upgraded records, and a condition that looked at every
    // announced chef would complete on it.
    VelmoraPresenter::ChefPresenter& second = Unlock(secondUnlock);
    Unlock(firstUnlock);
    EXPECT_FALSE(condition->Completed()) << "the first announced chef, not yet upgraded";
    c.upgrade(second);
    EXPECT_TRUE(condition->Completed());
  }
}

TEST_F(TutorialStages, TheRecipeHintWaitsForTheNextChangeAndFollowsTheWallet) {
  auto* hint = MakeHint<VelmoraPresenter::ChefFoodUpgradeTutorialView>();
  VelmoraPresenter::ChefPresenter* first = &Unlock(firstUnlock);
  // Set before OnStart, so no wallet change follows the start and the hint has nothing to react
  // to, although 100 covers the price of 20.
  SetBalance(100);  // enough already when the stage starts
  hint->OnStart();
  EXPECT_EQ(hint->Arrow(), nullptr) << "the wallet is not looked at when the stage starts";

  handler->Init(*first);
  ASSERT_NE(hint->Overlay(), nullptr) << "opening the screen shows the highlight at once";
  EXPECT_EQ(hint->Overlay()->Content()->transform().parent(), &hint->Overlay()->FoodSlot()->transform());
  EXPECT_EQ(hint->Overlay()->Content()->transform().localPosition(), Platform::Vector3(0.0f));
  EXPECT_EQ(hint->Arrow(), nullptr);

  // The screen is still open here: falling below the price is enough to take the highlight away,
  // without closing.
  SetBalance(19);  // below the first upgrade's 20
  EXPECT_EQ(hint->Overlay(), nullptr);
  EXPECT_EQ(hint->Arrow(), nullptr);
  SetBalance(20);
  ASSERT_NE(hint->Arrow(), nullptr) << "earning back brings the arrow";
  EXPECT_EQ(hint->Arrow()->transform().position(), arrowRoot->transform().position());
  // The highlight comes with the screen opening, and this screen was open already, so the balance
  // alone does not bring it back.
  EXPECT_EQ(hint->Overlay(), nullptr) << "but not the highlight";
  Platform::GameObject* arrow = hint->Arrow();
  SetBalance(25);
  // Compares the pointer, so an arrow destroyed and made again would fail as well.
  EXPECT_EQ(hint->Arrow(), arrow) << "one arrow at a time";
}

TEST_F(TutorialStages, TheCookingTimeHintUsesTheLevelOnePriceAndItsOwnSlot) {
  auto* hint = MakeHint<VelmoraPresenter::ChefCookTimeTotorialUpgradeView>();
  VelmoraPresenter::ChefPresenter* first = &Unlock(firstUnlock);
  hint->OnStart();
  // One coin below the price of 25, then exactly on it, so the pair fixes the limit: a balance
  // equal to the price counts as enough.
  SetBalance(24);
  EXPECT_EQ(hint->Arrow(), nullptr);
  SetBalance(25);
  EXPECT_NE(hint->Arrow(), nullptr);
  handler->Init(*first);
  ASSERT_NE(hint->Overlay(), nullptr);
  EXPECT_EQ(hint->Overlay()->Content()->transform().parent(), &hint->Overlay()->CookTimeSlot()->transform());
  handler->Canvas()->Close();
  EXPECT_EQ(hint->Overlay(), nullptr) << "closing the screen removes the highlight";
}

TEST_F(TutorialStages, EndingTheStageWithTheScreenOpenRemovesEverythingAndStopsListening) {
  auto* hint = MakeHint<VelmoraPresenter::ChefFoodUpgradeTutorialView>();
  VelmoraPresenter::ChefPresenter* first = &Unlock(firstUnlock);
  hint->OnStart();
  // Changed after OnStart, so the arrow appears; opening the screen then adds the highlight. Both
  // must exist for their removal to prove anything.
  SetBalance(50);
  handler->Init(*first);
  ASSERT_NE(hint->Overlay(), nullptr);
  ASSERT_NE(hint->Arrow(), nullptr);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show. The frame
  // stepped after OnEnd gives the destruction time to happen.
  Platform::Ref<Platform::GameObject> arrow(hint->Arrow());
  hint->OnEnd();
  harness.Step(1);
  EXPECT_EQ(hint->Overlay(), nullptr);
  EXPECT_FALSE(arrow);
  // Repeats what brought the hints up before, a wallet change and a screen opening, and neither
  // may bring anything back once the stage has ended.
  SetBalance(60);
  handler->Canvas()->Close();
  handler->Init(*first);
  EXPECT_EQ(hint->Arrow(), nullptr);
  EXPECT_EQ(hint->Overlay(), nullptr);
}

// The middle of an element as laid out this frame, in screen pixels.
Platform::Vector2 Middle(const Platform::RectTransform& rect) { return rect.canvasRect().center(); }

// Passes null through, so a row's button can be handed over without checking first that the row
// has one.
Platform::RectTransform* RectOf(Platform::Component* component) {
  return component ? component->GetComponent<Platform::RectTransform>() : nullptr;
}

TEST_F(TutorialStages, TheHighlightSitsOnItsButtonAtEveryShapeAndAfterAResize) {
  struct Case {
    const char* hint;
    int width, height;
  };
  // Each case opens the screen at one shape, then the window takes the next case's shape.
  const Case cases[] = {{"recipe", 390, 844}, {"recipe", 844, 390}, {"recipe", 820, 1180},
                        {"cooking time", 1920, 1080}, {"cooking time", 360, 800}, {"cooking time", 1080, 1920}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.hint) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    harness.Restart();
    SetUp();
    Platform::Screen::SetSize(c.width, c.height);
    // The two hints are different types, so one branch is cast to their common base to give the
    // conditional a single type.
    VelmoraPresenter::ChefUpgradeTutorialView* hint =
        std::string(c.hint) == "recipe" ? static_cast<VelmoraPresenter::ChefUpgradeTutorialView*>(
                                              MakeHint<VelmoraPresenter::ChefFoodUpgradeTutorialView>())
                                        : MakeHint<VelmoraPresenter::ChefCookTimeTotorialUpgradeView>();
    VelmoraPresenter::ChefPresenter* first = &Unlock(firstUnlock);
    hint->OnStart();
    SetBalance(100);
    handler->Init(*first);
    ASSERT_NE(hint->Overlay(), nullptr);
    VelmoraView::ChefUpgradeCanvas& screen = *handler->Canvas();
    const VelmoraView::IUpgradeItemView* row =
        std::string(c.hint) == "recipe" ? screen.FirstRecipeRow() : screen.CookTimeRow();
    Platform::RectTransform* button = VelmoraView::ChefUpgradeCanvas::ShownButton(*row);
    ASSERT_NE(button, nullptr);
    // Checks the opening shape, then the next case's as a resize with the screen still open. The
    // first case goes from 390x844 to 844x390, and the last wraps around to 390x844.
    for (const Case& shape : {c, cases[(i + 1) % std::size(cases)]}) {
      Platform::Screen::SetSize(shape.width, shape.height);
      // The rectangles belong to the last layout, so a frame has to pass after the resize before
      // they are compared.
      harness.Step(1);
      const Platform::RectTransform& highlight = *hint->Overlay()->Content();
      ASSERT_TRUE(highlight.isLaidOut() && button->isLaidOut());
      EXPECT_NEAR(Middle(highlight).x, Middle(*button).x, 1.0f) << "at " << shape.width << "x" << shape.height;
      EXPECT_NEAR(Middle(highlight).y, Middle(*button).y, 1.0f) << "at " << shape.width << "x" << shape.height;
      const Platform::Rect lit = highlight.canvasRect(), under = button->canvasRect();
      // With both opposite corners of the button inside the highlight, the whole rectangle is
      // inside. The centres alone would also match for a highlight that is too small.
      EXPECT_TRUE(lit.Contains(under.min()) && lit.Contains(under.max())) << "the highlight spans its whole button";
    }
  }
  // The size is set through a static call and not held by the fixture, so it is put back after the
  // last shape.
  Platform::Screen::SetSize(1080, 1920);
}

TEST_F(TutorialStages, AnOpenScreenTakesPurchasesOnlyOnTheStagesRow) {
  // The cooking-time stage begins while the recipe stage's screen is still open, with coins for
  // every button: a tap on any other row spends nothing, the stage's own button buys.
  VelmoraPresenter::RegisterCrossTemplates();  // a refused tap shows the cross
  SetBalance(500);
  auto* hint = MakeHint<VelmoraPresenter::ChefCookTimeTotorialUpgradeView>();
  VelmoraPresenter::ChefPresenter* first = &Unlock(firstUnlock);
  // Here the screen opens before the stage starts, the reverse of the other hint tests, so OnStart
  // itself has to notice the open screen.
  handler->Init(*first);
  hint->OnStart();
  ASSERT_NE(hint->Overlay(), nullptr) << "a screen open when the stage starts shows the stage's highlight";
  harness.Step(1);
  VelmoraView::ChefUpgradeCanvas& screen = *handler->Canvas();
  std::vector<VelmoraView::RecipeItemView*> rows;
  screen.gameObject().GetComponentsInChildren(rows);
  // With no rows the loop below would check nothing and still pass.
  ASSERT_FALSE(rows.empty());
  for (VelmoraView::RecipeItemView* row : rows) {
    for (Platform::RectTransform* button : {RectOf(row->UpgradeButton()), RectOf(row->UnlockButton())}) {
      // A row shows its unlock or its upgrade button according to its state; one that is missing
      // or hidden has no place to tap.
      if (!button || !button->gameObject().ActiveInHierarchy()) continue;
      // Taps a screen position instead of calling Press, so whatever lies over the button gets its
      // say, as it would with a real finger.
      harness.TapScreen(Middle(*button));
      EXPECT_EQ(wallet->Model().Value(), BigInteger(500)) << "a tap on " << button->gameObject().Name() << " spent coins";
    }
  }
  harness.TapScreen(Middle(*VelmoraView::ChefUpgradeCanvas::ShownButton(*screen.CookTimeRow())));
  EXPECT_EQ(wallet->Model().Value(), BigInteger(500 - 25)) << "the stage's own button buys";
  hint->OnEnd();
  // Follows OnEnd without a frame in between, so the other rows must be released at once. The
  // first recipe costs 20, which brings 475 down to 455.
  harness.TapScreen(Middle(*RectOf(rows.front()->UpgradeButton())));
  EXPECT_EQ(wallet->Model().Value(), BigInteger(500 - 25 - 20)) << "the stage over, every row buys again";
}

TEST_F(TutorialStages, HintsStayQuietWhileNoChefWasAnnounced) {
  auto* hint = MakeHint<VelmoraPresenter::ChefFoodUpgradeTutorialView>();
  hint->OnStart();
  SetBalance(100);
  // Gives the hint both of its triggers, a wallet change and an opened screen, but for a chef that
  // no zone announced, so it has no chef to point at.
  handler->Init(*MetaChef::Build("Stray chef", "first-time", "a-"));
  EXPECT_EQ(hint->Arrow(), nullptr);
  EXPECT_EQ(hint->Overlay(), nullptr);
}

}  // namespace

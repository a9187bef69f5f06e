// The rows and buttons of the chef upgrade screen: what a row shows in each state, which buttons it
// offers, when it reports its last level, and the buttons' interactable events, masks and bursts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/EventButton.h"
#include "view/EventButtonMask.h"
#include "view/RecipeItemView.h"
#include "view/UIButtonEffect.h"
#include "view/UpgradeScreenTemplates.h"

namespace {

using Platform::BigInteger;

struct FakeRecipe : VelmoraView::IRecipeItemDataProvider {
  int level = 0;
  int count = 5;
  BigInteger price{0};
  BigInteger cost{0};
  BigInteger next{0};
  bool unlocked = true;
  int CurrentLevelIndex() const override { return level; }
  int LevelsCount() const override { return count; }
  // Levels are counted from zero, so with a count of 5 the last level is index 4.
  bool MaxLevelReached() const override { return level >= count - 1; }
  BigInteger Price() const override { return price; }
  std::string ItemID() const override { return "dish"; }
  BigInteger RecipeCost() const override { return cost; }
  BigInteger NextRecipeCost() const override { return next; }
  bool IsUnlocked() const override { return unlocked; }
};

// Times are seconds per dish, so a smaller next value is an improvement; the row shows the
// inverse, dishes per second. With the default count of 4 the last level is index 3.
struct FakeCookTime : VelmoraView::ICookTimeDataProvider {
  int level = 0;
  int count = 4;
  BigInteger price{0};
  float now = 2.0f;
  float next = 1.0f;
  int CurrentLevelIndex() const override { return level; }
  int LevelsCount() const override { return count; }
  bool MaxLevelReached() const override { return level >= count - 1; }
  BigInteger Price() const override { return price; }
  float CurrentTime() const override { return now; }
  float NextTime() const override { return next; }
};

class UpgradeRows : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;

  // Creates a fresh instance for each call and returns its T component. The prefab pointer is
  // dereferenced, so it must not be null.
  template <class T>
  static T* Make(const Platform::PrefabPtr& prefab) {
    return Platform::InstantiateAs<T>(*prefab);
  }
  // Finds a label by its child path in the template. A missing path throws with its name, so
  // renaming a child fails the test with a readable message instead of a null access. The object
  // found must carry a Text component.
  static const Platform::Text& Child(const Platform::Component& view, const char* path) {
    Platform::Transform* found = view.transform().Find(path);
    if (!found) throw std::runtime_error(std::string("no child ") + path);
    return *found->gameObject().GetComponent<Platform::Text>();
  }
};

TEST_F(UpgradeRows, ARecipeRowShowsEarningsLevelPriceAndGain) {
  auto* row = Make<VelmoraView::RecipeItemView>(VelmoraView::UpgradeScreenTemplates::RecipeRow());
  auto data = std::make_shared<FakeRecipe>();
  data->level = 2;
  data->cost = BigInteger(1200);
  data->next = BigInteger(1500);
  data->price = BigInteger(12500);
  row->Init("icon_ramen", "Ramen", data);
  int fullUpgraded = 0;
  // Subscribed before the first render, because a report comes out of Render itself.
  row->FullUpgraded().Subscribe([&](VelmoraView::IRecipeItemView&) { ++fullUpgraded; });

  row->Render();

  EXPECT_EQ(Child(*row, "Name").text(), "Ramen");
  EXPECT_EQ(Child(*row, "CostInfo").text(), "1200/piece");
  // Index 2 is shown counting from one, hence 3 of 5.
  EXPECT_EQ(Child(*row, "Level").text(), "3/5");
  // The gain is the next earnings minus the present ones, 1500 - 1200 = 300.
  EXPECT_EQ(Child(*row, "Difference").text(), "+300/piece");
  EXPECT_EQ(row->UpgradeButton()->transform().Find("Price")->gameObject().GetComponent<Platform::Text>()->text(), "12.500k");
  // Both buttons carry the price, although only one of them is active at a time.
  EXPECT_EQ(row->UnlockButton()->transform().Find("Price")->gameObject().GetComponent<Platform::Text>()->text(), "12.500k");
  EXPECT_TRUE(row->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(row->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(row->transform().Find("Complete")->gameObject().ActiveSelf());
  EXPECT_EQ(fullUpgraded, 0);

  EXPECT_EQ(row->UpgradeButton()->transform().Find("Caption")->gameObject().GetComponent<Platform::Text>()->text(), "UPGRADE");

  // A dish still to unlock reads as one: faded, new, and its button says UNLOCK.
  data->unlocked = false;
  row->Render();
  EXPECT_FALSE(row->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(row->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_EQ(row->UnlockButton()->transform().Find("Caption")->gameObject().GetComponent<Platform::Text>()->text(), "UNLOCK");
  EXPECT_EQ(Child(*row, "Level").text(), "New dish");
  // The pointer is kept over the next render, so the two colour checks look at the same image,
  // first faded and then back to white.
  const auto* icon = row->transform().Find("Icon")->gameObject().GetComponent<Platform::Image>();
  EXPECT_NE(icon->color(), Platform::Color(1.0f));
  data->unlocked = true;
  row->Render();
  EXPECT_EQ(Child(*row, "Level").text(), "3/5") << "once paid the row shows its level";
  EXPECT_EQ(icon->color(), Platform::Color(1.0f));
}

TEST_F(UpgradeRows, ATapOnLockedSaysWhatUnlocksTheRow) {
  auto* row = Make<VelmoraView::RecipeItemView>(VelmoraView::UpgradeScreenTemplates::RecipeRow());
  row->Init("icon", "Curry", std::make_shared<FakeRecipe>());
  // Locked is rendered straight after Init, with no Render before it.
  row->RenderLocked();
  const Platform::Text& hint = Child(*row, "LockHint");
  EXPECT_FALSE(hint.enabled()) << "the hint waits for a tap";
  ASSERT_NE(row->LockButton(), nullptr);
  row->LockButton()->Press();
  EXPECT_TRUE(hint.enabled());
  EXPECT_EQ(hint.text(), "Fully upgrade the dish\nabove to unlock");
  // What is switched off is the text component, so the label's object stays and the next Render
  // only has to enable the text again.
  EXPECT_FALSE(Child(*row, "CostInfo").enabled()) << "the hint takes the place of the unknown earnings";
  row->Render();
  EXPECT_FALSE(hint.enabled()) << "an open row shows no hint";
  EXPECT_TRUE(Child(*row, "CostInfo").enabled());
}

TEST_F(UpgradeRows, AtTheLastLevelEveryRenderShowsCompletionAndReportsIt) {
  auto* row = Make<VelmoraView::RecipeItemView>(VelmoraView::UpgradeScreenTemplates::RecipeRow());
  auto data = std::make_shared<FakeRecipe>();
  // The last index for a count of 5.
  data->level = 4;
  data->cost = BigInteger(12500);
  // Equal to the present earnings, so the gain would read +0/piece if its label were not hidden.
  data->next = BigInteger(12500);
  row->Init("icon", "Soup", data);
  std::vector<VelmoraView::IRecipeItemView*> reported;
  row->FullUpgraded().Subscribe([&](VelmoraView::IRecipeItemView& v) { reported.push_back(&v); });

  row->Render();
  row->Render();

  // Two renders give two reports: the row does not remember having reported, so a subscriber must
  // cope with repeats.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], row);
  EXPECT_EQ(Child(*row, "CostInfo").text(), "12.500k/piece");
  EXPECT_FALSE(Child(*row, "Difference").enabled()) << "a finished recipe shows no +0/piece";
  EXPECT_EQ(Child(*row, "Level").text(), "5/5");
  EXPECT_FALSE(row->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(row->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(row->transform().Find("Complete")->gameObject().ActiveSelf());
}

TEST_F(UpgradeRows, ALockedRowHidesEverythingButTheLockAndKeepsThePriceLabels) {
  auto* row = Make<VelmoraView::RecipeItemView>(VelmoraView::UpgradeScreenTemplates::RecipeRow());
  auto data = std::make_shared<FakeRecipe>();
  data->price = BigInteger(40);
  data->cost = BigInteger(7);
  data->next = BigInteger(9);
  row->Init("icon", "Curry", data);
  // Rendered open first, so that the price and difference labels hold real values before the row
  // is locked.
  row->Render();

  row->RenderLocked();

  EXPECT_EQ(Child(*row, "Name").text(), "???");
  // The backslash keeps the characters from forming the trigraph for a backslash, which older C++
  // would replace. The text compared is still two question marks followed by /piece.
  EXPECT_EQ(Child(*row, "CostInfo").text(), "?\?/piece");
  EXPECT_EQ(Child(*row, "Level").text(), "?/?");
  // 9 - 7 = 2, written by the earlier Render; RenderLocked leaves this label alone.
  EXPECT_EQ(Child(*row, "Difference").text(), "+2/piece") << "the difference label keeps what it showed";
  // Opaque black turns the icon into a silhouette. The sprite itself stays set, so the next Render
  // only has to restore the colour.
  EXPECT_EQ(row->transform().Find("Icon")->gameObject().GetComponent<Platform::Image>()->color(),
            Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(row->transform().Find("Icon")->gameObject().GetComponent<Platform::Image>()->sprite(), "icon");
  EXPECT_FALSE(row->UpgradeButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(row->UnlockButton()->gameObject().ActiveSelf());
  EXPECT_TRUE(row->transform().Find("Locked")->gameObject().ActiveSelf());

  row->Render();
  EXPECT_FALSE(row->transform().Find("Locked")->gameObject().ActiveSelf());
  EXPECT_EQ(row->transform().Find("Icon")->gameObject().GetComponent<Platform::Image>()->color(), Platform::Color(1.0f));
}

TEST_F(UpgradeRows, RowButtonsReportClicksOnlyWhileTheRowIsEnabled) {
  auto* row = Make<VelmoraView::RecipeItemView>(VelmoraView::UpgradeScreenTemplates::RecipeRow());
  row->Init("icon", "Tea", std::make_shared<FakeRecipe>());
  int upgrades = 0;
  int unlocks = 0;
  row->UpgradeButtonClicked().Subscribe([&](VelmoraView::IRecipeItemView&) { ++upgrades; });
  row->UnlockButtonClicked().Subscribe([&](VelmoraView::IRecipeItemView&) { ++unlocks; });
  row->UpgradeButton()->Press();
  // The row has not been rendered, so both clicks are reported whatever state the row would show.
  row->UnlockButton()->Press();
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(unlocks, 1);

  // A disabled row no longer passes its button's press on, so the count stays at 1 below.
  row->SetEnabled(false);
  row->UpgradeButton()->Press();
  EXPECT_EQ(upgrades, 1);
}

TEST_F(UpgradeRows, CookingTimeRowShowsDishesPerSecondWithTwoDecimals) {
  struct Case {
    float now, next;
    int level, count;
    const char* time;
    const char* difference;
    bool buttonShown;
  };
  // The rate is one divided by the time. In the second row 1 / 3.0 gives 0.33 and 1 / 2.5 gives
  // 0.40, a gain of 0.07. The third row stands on index 3 of 4, the last level, so its gain is
  // zero and its button is gone.
  const Case cases[] = {
      {2.0f, 1.0f, 0, 4, "0.50/sec", "+0.50/sec", true},
      {3.0f, 2.5f, 1, 4, "0.33/sec", "+0.07/sec", true},
      {0.8f, 0.8f, 3, 4, "1.25/sec", "+0.00/sec", false},
  };
  for (const Case& c : cases) {
    auto* row = Make<VelmoraView::CookTimeUpgradeView>(VelmoraView::UpgradeScreenTemplates::CookTimeRow());
    auto data = std::make_shared<FakeCookTime>();
    data->now = c.now;
    data->next = c.next;
    data->level = c.level;
    data->count = c.count;
    data->price = BigInteger(12500);
    row->Init(data);
    row->Render();
    // Names the case in failure messages, since all cases run through the same checks.
    SCOPED_TRACE(c.time);
    EXPECT_EQ(Child(*row, "TimeInfo").text(), c.time);
    // The text is written even at the last level, where the label is disabled; the next check
    // covers that.
    EXPECT_EQ(Child(*row, "Difference").text(), c.difference);
    EXPECT_EQ(Child(*row, "Difference").enabled(), c.buttonShown) << "the gain shows only while there is one to buy";
    EXPECT_EQ(row->UpgradeButton()->transform().Find("Price")->gameObject().GetComponent<Platform::Text>()->text(), "12.500k");
    EXPECT_EQ(row->UpgradeButton()->gameObject().ActiveSelf(), c.buttonShown);
    EXPECT_EQ(row->transform().Find("Complete")->gameObject().ActiveSelf(), !c.buttonShown);
  }
}

TEST_F(UpgradeRows, EventButtonReportsOnlyRealChangesAndItsMaskFollows) {
  Platform::GameObject* object = Platform::GameObject::Create("Button");
  object->AddComponent<Platform::RectTransform>();
  object->AddComponent<Platform::Image>();
  auto* button = object->AddComponent<VelmoraView::EventButton>();
  // Created inactive, so the mask misses the first change and has to read the button's state when
  // it is enabled.
  Platform::GameObject* maskObject = Platform::GameObject::Create("Mask", &object->transform(), false);
  maskObject->AddComponent<Platform::RectTransform>();
  maskObject->AddComponent<Platform::Image>();
  auto* mask = maskObject->AddComponent<VelmoraView::EventButtonMask>(button);
  std::vector<bool> changes;
  button->InteractableChanged().Subscribe([&](bool v) { changes.push_back(v); });

  button->SetInteractable(false);
  maskObject->SetActive(true);  // a mask enabled later shows the current state at once
  EXPECT_TRUE(mask->MaskShown());
  // Repeats the present value, so it must not raise the event.
  button->SetInteractable(false);
  button->SetInteractable(true);
  EXPECT_FALSE(mask->MaskShown());
  button->SetInteractable(true);

  // Four calls were made, false, false, true and true, but only the two that changed the value are
  // reported.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(button->Interactable());

  maskObject->SetActive(false);
  button->SetInteractable(false);
  // The mask was hidden when it was disabled and stays so, although the button has since become
  // non-interactable.
  EXPECT_FALSE(mask->GetComponent<Platform::Image>()->enabled()) << "a disabled mask stops following";
}

TEST_F(UpgradeRows, EveryClickOfAnEffectButtonCreatesItsOwnBurst) {
  Platform::GameObject* object = Platform::GameObject::Create("Button");
  object->AddComponent<Platform::RectTransform>();
  auto* button = object->AddComponent<Platform::Button>();
  Platform::GameObject* container = Platform::GameObject::Create("Bursts");
  // Bursts are created under a separate container, not under the button, so they can be counted
  // there.
  object->AddComponent<VelmoraView::UIButtonEffect>(button, VelmoraView::UpgradeScreenTemplates::ClickBurst(),
                                                    &container->transform());
  button->Press();
  // Pressed again with no frame in between: the second click must add a burst instead of
  // restarting the first.
  button->Press();
  std::vector<Platform::ParticleSystem*> bursts;
  container->GetComponentsInChildren<Platform::ParticleSystem>(bursts);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_TRUE(bursts[0]->isPlaying());
  EXPECT_TRUE(bursts[1]->isPlaying());
}

TEST_F(UpgradeRows, TheScreenSetsEachRowInteractableByItsOwnPriceAndClosesItself) {
  auto* canvas = Make<VelmoraView::ChefUpgradeCanvas>(VelmoraView::UpgradeScreenTemplates::Screen());
  canvas->Init("Mira", "chef_mira");
  auto cookTime = std::make_shared<FakeCookTime>();
  cookTime->price = BigInteger(100);
  // The screen returns its rows as interfaces. The cast relies on the template using this concrete
  // row type and is needed to reach the buttons.
  auto& cookRow = static_cast<VelmoraView::CookTimeUpgradeView&>(canvas->CreateCookTimeUpgrade(cookTime));
  canvas->CreateSpaceLine();
  auto cheap = std::make_shared<FakeRecipe>();
  cheap->price = BigInteger(50);
  auto& cheapRow = static_cast<VelmoraView::RecipeItemView&>(canvas->CreateRecipeItem("a", "A", cheap));
  auto dear = std::make_shared<FakeRecipe>();
  dear->price = BigInteger(101);
  auto& dearRow = static_cast<VelmoraView::RecipeItemView&>(canvas->CreateRecipeItem("b", "B", dear));
  ASSERT_EQ(canvas->RowCount(), 3);
  // The spacer is a child of the container but not a row, so there are 4 children for 3 rows, with
  // the spacer at index 1.
  ASSERT_EQ(canvas->ItemContainer()->childCount(), 4) << "cooking time, spacer, two recipes, in creation order";
  EXPECT_EQ(canvas->ItemContainer()->GetChild(1)->gameObject().Name(), "SpaceLine");

  // With a balance of 100, the prices 100 and 50 are affordable and 101 is not.
  canvas->UpdateContentInteractable(BigInteger(100));
  EXPECT_TRUE(cookRow.UpgradeButton()->Interactable()) << "a balance equal to the price affords it";
  EXPECT_TRUE(cheapRow.UpgradeButton()->Interactable());
  EXPECT_FALSE(dearRow.UpgradeButton()->Interactable());
  // Both buttons of a row follow its price, including one that is not showing at the moment.
  EXPECT_FALSE(dearRow.UnlockButton()->Interactable());

  int closed = 0;
  canvas->Closed().Subscribe([&](VelmoraView::ChefUpgradeCanvas& c) {
    EXPECT_EQ(&c, canvas);
    ++closed;
  });
  // Taken before closing, because the press destroys the screen and the raw pointer must not be
  // used after it.
  Platform::Ref<VelmoraView::ChefUpgradeCanvas> ref(canvas);
  canvas->CloseButton()->Press();
  EXPECT_EQ(closed, 1);
  // The screen stops being live within the press itself, before any frame runs; the check after
  // one more frame finds the reference empty.
  EXPECT_FALSE(ref.IsLive());
  harness.Step(1);
  EXPECT_FALSE(ref);
}

}  // namespace

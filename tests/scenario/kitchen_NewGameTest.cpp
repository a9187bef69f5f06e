// A new game of the first restaurant: the wallet, the chef that is always there, and its dishes on
// their way to the belt.
#include <cmath>

#include "KitchenScenario.h"
#include "view/ChefAnimation.h"

namespace {

using KitchenScenario::Fixture;
using Platform::Prefs;

// Adds nothing to the shared fixture and only names the suite. The second unnamed namespace
// further down is the same one as this, so its test can use the class too.
class KitchenNewGame : public Fixture {};

TEST_F(KitchenNewGame, TheWalletShows30AndTheAlwaysOpenChefIsThereFromTheFirstFrame) {
  // Read before any step, so the 30 coins must be there without a frame having run; the chef is
  // looked up only after one step.
  EXPECT_EQ(WalletText(), "30");
  EXPECT_EQ(Wallet().Model().Value(), Platform::BigInteger(30));
  harness->Step(1);
  ASSERT_NE(Chef("sushi"), nullptr);
  EXPECT_EQ(Chef("ramen"), nullptr);
  EXPECT_EQ(All<VelmoraPresenter::ChefPresenter>().size(), 1u);

  // Only the always-open zone is stored, as bought; the top-up of a new wallet is not stored yet.
  EXPECT_EQ(Prefs::GetString("r1-zone-chef-sushi", "absent"), "0");
  // HasKey is asked instead of a value, so a key written with anything at all, even "0", fails
  // here.
  for (const char* key : {KitchenScenario::WalletKey, "r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east",
                          "r1-cooktime-sushi", "r1-maki"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  // It appeared without a burst and shows neither sign nor marker.
  auto& zone = Zone("r1-zone-chef-sushi");
  EXPECT_TRUE(zone.IsUnlocked());
  EXPECT_EQ(zone.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 0);
  auto* view = zone.GetComponent<VelmoraBuyZone::BuyZoneView>();
  EXPECT_FALSE(view->SignShown());
  EXPECT_FALSE(view->MarkerShown());
}

TEST_F(KitchenNewGame, ADishAppearsAtTheCounterAndRidesTheBelt) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  // The two start values lie far apart on purpose: if the handler never runs, or finds no dish
  // with food, the distance check below fails instead of passing on equal defaults.
  Platform::Vector3 counter(0.0f);
  Platform::Vector3 dishAtCook(1e9f);
  // Heard after the kitchen's own handler: the new dish already exists then.
  Platform::Connection cooked = chef.Cooked().Connect([&](VelmoraPresenter::ChefPresenter& c, const Platform::PrefabPtr&, const VelmoraModel::Food&) {
    counter = c.QueueContainer().position();
    for (auto* dish : All<VelmoraPresenter::FoodPresenter>(false)) {
      if (dish->HasFood()) dishAtCook = dish->transform().position();
    }
  });
  // Both positions were taken inside the handler, at the cook itself. By the time the table lists
  // the dish it may already have left the counter, so measuring here would be too late.
  ASSERT_TRUE(StepUntil([&] { return !ActiveTable().Foods().empty(); }, 6.0f));
  EXPECT_LT(glm::distance(dishAtCook, counter), 1e-4f);

  // The only unlocked recipe, at its level-0 price.
  EXPECT_EQ(ActiveTable().Foods(), std::vector<std::string>{"r1-maki"});
  VelmoraPresenter::FoodPresenter& dish = *ActiveTable().FoodPresenters().front();
  EXPECT_EQ(dish.CurrentCost(), Platform::BigInteger(5));
  ASSERT_NE(dish.transform().parent(), nullptr);
  EXPECT_EQ(dish.transform().parent()->parent(), &ActiveTable().transform()) << "the dish rides a slot of the belt";

  harness->Step(40);  // the glide onto the slot is over
  const Platform::Vector3 before = dish.transform().position();
  harness->Step(30);
  // Straight-line distance, which a bend would make shorter than the path ridden, so the bound
  // stays under the 0.5 that half a second at speed 1 covers.
  EXPECT_GT(glm::distance(before, dish.transform().position()), 0.3f) << "half a second on a belt of speed 1";
  // The dish has moved in the world yet sits at its parent's origin, so the slot carries it.
  EXPECT_LT(glm::length(dish.transform().localPosition()), 1e-4f);
}

TEST_F(KitchenNewGame, WithNoFreeSlotInReachADishWaitsAndIsOfferedAgainEveryHalfSecond) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  auto onBelt = FillBelt(chef);
  // Negative means nothing cooked yet. Each later cook overwrites the time.
  double cookedAt = -1.0;
  Platform::Connection cooked = chef.Cooked().Connect(
      [&](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { cookedAt = Platform::Time::timeAsDouble(); });
  ASSERT_TRUE(StepUntil([&] { return cookedAt >= 0.0; }, 6.0f));
  VelmoraPresenter::FoodPresenter* waiting = Queue().WaitingFor(chef);
  ASSERT_NE(waiting, nullptr) << "a full belt refuses the dish";
  EXPECT_EQ(waiting->transform().parent(), nullptr) << "it waits at the counter, on no slot";
  // 45 steps are three quarters of a second, longer than the half second between offers, so at
  // least one more offer falls in this stretch and is refused.
  harness->Step(45);
  EXPECT_EQ(Queue().WaitingFor(chef), waiting) << "still waiting while the belt is full";

  // One slot becomes free; the dish is taken at the next offer that finds it within reach.
  VelmoraPresenter::FoodPresenter& freed = *onBelt.front();
  // Taken off the table before it is destroyed, so the table does not go on listing a dead dish.
  ActiveTable().Remove(freed);
  Platform::Destroy(&freed.gameObject());
  // The limit is long because the freed slot must first ride within the chef's reach.
  ASSERT_TRUE(StepUntil([&] { return Queue().WaitingFor(chef) == nullptr; }, 30.0f));
  const double waited = Platform::Time::timeAsDouble() - cookedAt;
  const double offers = waited / 0.5;
  // The wait must be a whole number of half seconds, give or take 2.5 frames of 1/60 s. A wait of
  // 1.5 s gives 3.0 offers and passes; 1.7 s gives 3.4, which is 0.4 from the nearest whole number
  // and fails.
  EXPECT_NEAR(offers, std::round(offers), 2.5 / 30.0) << "taken " << waited << " s after cooking";
  const auto& foods = ActiveTable().FoodPresenters();
  // Looks for the very dish that waited, so a fresh one in the freed slot would not do.
  EXPECT_NE(std::find(foods.begin(), foods.end(), Platform::Ref<VelmoraPresenter::FoodPresenter>(waiting)), foods.end());
  EXPECT_EQ(static_cast<int>(ActiveTable().Foods().size()), ActiveTable().Capacity());
}

TEST_F(KitchenNewGame, ANewerDishOfTheSameChefReplacesTheWaitingOne) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  FillBelt(chef);
  int cooks = 0;
  Platform::Connection cooked = chef.Cooked().Connect(
      [&](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { ++cooks; });
  ASSERT_TRUE(StepUntil([&] { return cooks == 1; }, 6.0f));
  // Held as a Ref, which turns false once its object is destroyed; a raw pointer could not tell.
  Platform::Ref<VelmoraPresenter::FoodPresenter> first(Queue().WaitingFor(chef));
  ASSERT_TRUE(first);
  ASSERT_TRUE(StepUntil([&] { return cooks == 2; }, 6.0f));
  harness->Step(1);
  EXPECT_FALSE(first) << "the older waiting dish is destroyed";
  ASSERT_NE(Queue().WaitingFor(chef), nullptr);
  EXPECT_EQ(Queue().WaitingCount(), 1);
  EXPECT_EQ(static_cast<int>(ActiveTable().Foods().size()), ActiveTable().Capacity());
  // A dish without a parent is on no slot. Had the replaced one been left at the counter, this
  // would count 2.
  int dishesOffBelt = 0;
  for (auto* dish : All<VelmoraPresenter::FoodPresenter>(false)) dishesOffBelt += dish->transform().parent() == nullptr;
  EXPECT_EQ(dishesOffBelt, 1);
}

}  // namespace

namespace {

TEST_F(KitchenNewGame, TheChefPlaysItsCookingMotionWhenTheDishReachesTheBeltAndThenIdlesAgain) {
  harness->Step(2);  // created in the first frame, its first frame is the next
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  auto* animation = chef.GetComponentInChildren<VelmoraView::ChefAnimation>();
  ASSERT_NE(animation, nullptr);
  // Idling must be seen first, or the check for the cooking motion could pass on a chef that had
  // never idled.
  ASSERT_TRUE(animation->IsIdling());
  // StepUntil returns in the step that puts the dish on the belt, so the motion is checked before
  // another frame can pass.
  ASSERT_TRUE(StepUntil([&] { return !ActiveTable().Foods().empty(); }, 6.0f));
  EXPECT_FALSE(animation->IsIdling()) << "cooking motion in the step the dish reached the belt";
  EXPECT_TRUE(StepUntil([&] { return animation->IsIdling(); }, 1.0f)) << "the cooking clip's end brings the idle motions back";
}

}  // namespace

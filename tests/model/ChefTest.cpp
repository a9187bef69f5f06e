/*
 * Checks the cooking model from the bottom up: the countdown timer, the recipe book, the
 * upgradable cooking time, and the chef that joins them. A chef starts a countdown when it is
 * built; each Update advances it, and on completion a recipe is picked from the unlocked ones,
 * announced as a Food, and the next countdown begins. Recipes and times keep their records in a
 * MemorySaveLoad, whose lists of saved and loaded keys let the tests check what was stored and in
 * which order. The random generator is shared by the whole process, so tests that depend on picks
 * seed it first.
 */
#include "model/Chef.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MemorySaveLoad.h"
#include "model/CookingTime.h"
#include "model/Recipes.h"
#include "model/Timer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

using Platform::BigInteger;
using VelmoraModel::Chef;
using VelmoraModel::CookingTime;
using VelmoraModel::Food;
using VelmoraModel::RecipeItem;
using VelmoraModel::Recipes;
using VelmoraModel::UpgradableValue;
using VelmoraModel::Utils::Timer;

namespace {

// Runs the call and returns the text of its InvalidOperationException, so message and type are
// checked in one comparison. Any other exception passes through and fails the test. The marker for
// a call that didn't throw differs from the messages compared here.
template <class Call>
std::string InvalidOperationMessage(Call call) {
  try {
    call();
  } catch (const Platform::InvalidOperationException& error) {
    return error.what();
  }
  return "<no error>";
}

// Writes one letter per event, so a single string shows both which events came and their order.
// The handlers hold this object's address, so it must stay in place for as long as the timer can
// raise events.
struct TimerLog {
  explicit TimerLog(Timer& timer) {
    timer.Started().Subscribe([this] { events += 'S'; });
    timer.Stopped().Subscribe([this] { events += 'X'; });
    timer.Updated().Subscribe([this] { events += 'u'; });
    timer.Completed().Subscribe([this] { events += 'C'; });
  }
  std::string events;
};

TEST(Timer, CountsDownTicksAndCompletesOnce) {
  Timer timer;
  TimerLog log(timer);
  timer.Tick(1.0f);  // idle: nothing
  EXPECT_EQ(log.events, "");
  timer.Start(2.0f);
  // Four ticks of 0.5 use up the 2 seconds, and the fourth gives both its update and the
  // completion.
  for (int i = 0; i < 5; ++i) timer.Tick(0.5f);
  EXPECT_EQ(log.events, "SuuuuC");  // the fifth tick finds it idle
  EXPECT_EQ(timer.TimeLeft(), 0.0f);
  EXPECT_EQ(timer.TotalTime(), 2.0f);
}

// Updated is raised before the rest is set to zero, so its listener sees 1 - 2.5 = -1.5.
TEST(Timer, OvershootIsDroppedAndUpdatedSeesTheNegativeRest) {
  Timer timer;
  float seenInUpdated = 1;
  timer.Updated().Subscribe([&] { seenInUpdated = timer.TimeLeft(); });
  int restarts = 0;
  timer.Completed().Subscribe([&] {
    // Restarts the timer from inside its own completion, as a repeating countdown does. The 1.5
    // seconds of overshoot aren't taken from the new countdown, and it isn't ticked until the next
    // call.
    if (restarts++ == 0) timer.Start(3.0f);
  });
  timer.Start(1.0f);
  timer.Tick(2.5f);
  EXPECT_EQ(seenInUpdated, -1.5f);
  EXPECT_EQ(timer.TimeLeft(), 3.0f);  // the restarted countdown starts full
  EXPECT_EQ(restarts, 1);
}

TEST(Timer, StartZeroIsIdleAndStopDoesNotComplete) {
  Timer timer;
  TimerLog log(timer);
  timer.Start(0.0f);
  timer.Tick(1.0f);
  timer.Start(5.0f);
  timer.Tick(1.0f);
  timer.Stop();
  timer.Tick(1.0f);
  // The first S is the start with zero, which is announced but leaves the timer idle, so its tick
  // adds nothing. The second start gives S, one tick gives u, and stopping gives X without a C.
  // The last tick finds the timer idle again.
  EXPECT_EQ(log.events, "SSuX");
  EXPECT_EQ(timer.TimeLeft(), 0.0f);
  EXPECT_EQ(timer.TotalTime(), 5.0f);
}

// A locked recipe with two price levels by default, 10 and then 20, so it can be upgraded once.
std::shared_ptr<RecipeItem> Item(const std::string& id, std::vector<BigInteger> prices = {BigInteger(10), BigInteger(20)}) {
  return std::make_shared<RecipeItem>(id, std::move(prices));
}

TEST(Recipes, CreateUnlocksTheDefaultInMemoryOnly) {
  auto store = std::make_shared<MemorySaveLoad>();
  auto book = Recipes::Create(store, Item("soup"), {Item("cake"), Item("tea")});
  ASSERT_EQ(book->AllItems().size(), 3u);
  EXPECT_EQ(book->AllItems()[0]->ItemID(), "soup");
  EXPECT_EQ(book->AllItems()[2]->ItemID(), "tea");
  ASSERT_EQ(book->UnlockedFoods().size(), 1u);
  EXPECT_EQ(book->UnlockedFoods()[0]->ItemID(), "soup");
  // The default recipe is unlocked without writing a record; saving is a separate step.
  EXPECT_TRUE(store->saved.empty());

  // Create unlocks the default itself, so an item that is already unlocked is refused.
  auto unlocked = Item("again");
  unlocked->Unlock();
  EXPECT_EQ(InvalidOperationMessage([&] { Recipes::Create(store, unlocked, {}); }), "This recipe already unlocked");
  EXPECT_THROW(Recipes::Create(store, nullptr, {}), Platform::NullReferenceException);
}

// Ids may repeat in a book. The search goes in list order and compares case, so the second "pie"
// stays locked and "Pie" isn't found.
TEST(Recipes, UnlockAndUpgradeFindTheFirstExactMatch) {
  auto store = std::make_shared<MemorySaveLoad>();
  auto first = Item("pie");
  auto second = Item("pie");
  auto book = Recipes::Create(store, Item("soup"), {first, second});
  book->Unlock("pie");
  EXPECT_TRUE(first->IsUnlocked());
  EXPECT_FALSE(second->IsUnlocked());
  EXPECT_EQ(InvalidOperationMessage([&] { book->Unlock("Pie"); }), "RecipeItem Pie not found");
  EXPECT_EQ(InvalidOperationMessage([&] { book->Upgrade("nothing"); }), "RecipeItem nothing not found");
}

TEST(Recipes, SaveAndLoadVisitEveryItemInListOrder) {
  auto store = std::make_shared<MemorySaveLoad>();
  auto book = Recipes::Create(store, Item("a"), {Item("b"), Item("c")});
  book->Save();
  book->Load();
  EXPECT_EQ(store->saved, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(store->loaded, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Recipes, ThePickIsUniformOverTheUnlockedOnes) {
  auto store = std::make_shared<MemorySaveLoad>();
  auto book = Recipes::Create(store, Item("a"), {Item("locked"), Item("b"), Item("c")});
  book->Unlock("b");
  book->Unlock("c");
  // A fixed seed makes the counts the same on every run. With three unlocked recipes each should
  // come up about 1000 times in 3000 draws, and 850 leaves room for chance while still catching a
  // skewed pick.
  Platform::Random::InitState(42);
  std::map<std::string, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[book->Create()->ItemID()];
  EXPECT_EQ(counts.count("locked"), 0u);
  for (const char* id : {"a", "b", "c"}) EXPECT_GT(counts[id], 850) << id;
}

TEST(CookingTime, RejectsAnEmptyTableAndLoadsItsRecordAtOnce) {
  auto store = std::make_shared<MemorySaveLoad>();
  EXPECT_EQ(InvalidOperationMessage([&] { CookingTime("c", store, {}); }), "times must not be empty");
  store->texts["c"] = R"({"_values":[8.0,6.0,4.0],"_currentLevel":1,"GUID":"c"})";
  // The stored record wins over the table given here: its values replace {5}, and level 1 selects
  // the second of 8, 6 and 4.
  CookingTime time("c", store, {5.0f});
  EXPECT_EQ(time.Time()->Value(), 6.0f);
  EXPECT_EQ(time.Time()->Values().size(), 3u);
}

TEST(CookingTime, UpgradeSavesAndAFailedOneSavesNothing) {
  auto store = std::make_shared<MemorySaveLoad>();
  CookingTime time("c", store, {4.0f, 3.0f});
  time.Upgrade();
  EXPECT_EQ(store->texts.at("c"), R"({"_values":[4.0,3.0],"_currentLevel":1,"GUID":"c"})");
  // Forgets the first upgrade's save, so the check below speaks only of the failed one. Two values
  // allow a single upgrade.
  store->saved.clear();
  EXPECT_EQ(InvalidOperationMessage([&] { time.Upgrade(); }), "Maximum level reached");
  EXPECT_TRUE(store->saved.empty());
}

class ChefTest : public ::testing::Test {
protected:
  std::shared_ptr<MemorySaveLoad> store = std::make_shared<MemorySaveLoad>();
  std::shared_ptr<UpgradableValue<float>> time = std::make_shared<UpgradableValue<float>>("time", std::vector<float>{2.0f, 1.0f});
  std::vector<Food> cooked;

  // Takes the time and the store as they stand at the call, so a test that wants another cooking
  // time must replace the member first. The default recipe is a soup at price 10, and every cooked
  // food is added to the list.
  std::unique_ptr<Chef> MakeChef(std::vector<std::shared_ptr<RecipeItem>> more = {}) {
    auto chef = std::make_unique<Chef>(time, Recipes::Create(store, Item("soup"), std::move(more)));
    chef->Cooked().Subscribe([this](const Food& food) { cooked.push_back(food); });
    return chef;
  }
};

TEST_F(ChefTest, CooksTheDefaultRecipeEachCountdown) {
  auto chef = MakeChef();
  // With a 2 second countdown the fourth half-second step cooks and starts the next countdown. The
  // seventh step leaves that one half a second short, and the eighth completes it.
  for (int i = 0; i < 7; ++i) chef->Update(0.5f);
  ASSERT_EQ(cooked.size(), 1u);
  chef->Update(0.5f);
  ASSERT_EQ(cooked.size(), 2u);
  for (const Food& food : cooked) {
    EXPECT_EQ(food.ItemID, "soup");
    EXPECT_EQ(food.Cost, BigInteger(10));
  }
}

TEST_F(ChefTest, ConstructionLoadsTheRecipeRecords) {
  // The record unlocks the cake and puts it on its second price, 200, in place of the 10 and 20 it
  // was made with. Its GUID is deliberately unlike the id, to show that loading leaves ItemID
  // alone.
  store->texts["cake"] = R"({"_upgradableCost":{"_values":[100,200],"_currentLevel":1,"GUID":"x"},"_isUnlocked":true,"GUID":"y"})";
  auto cake = Item("cake");
  auto chef = MakeChef({cake});
  EXPECT_TRUE(cake->IsUnlocked());
  EXPECT_EQ(cake->UpgradableCost().Value(), BigInteger(200));
  EXPECT_EQ(cake->ItemID(), "cake");
  EXPECT_EQ(store->loaded, (std::vector<std::string>{"soup", "cake"}));
}

// A countdown keeps the length it started with. The upgrade comes during the first one, which
// still takes 2 seconds, and the one after it takes 1.
TEST_F(ChefTest, CookingTimeUpgradeAppliesFromTheNextCountdown) {
  auto chef = MakeChef();
  time->Upgrade();  // 2 s -> 1 s while the first 2 s countdown runs
  chef->Update(1.0f);
  EXPECT_TRUE(cooked.empty());
  chef->Update(1.0f);
  EXPECT_EQ(cooked.size(), 1u);
  chef->Update(1.0f);
  EXPECT_EQ(cooked.size(), 2u);
}

TEST_F(ChefTest, AFoodCookedAfterAPriceUpgradeCarriesTheNewPrice) {
  auto chef = MakeChef();
  chef->Upgrade("soup");
  chef->Update(2.0f);
  ASSERT_EQ(cooked.size(), 1u);
  EXPECT_EQ(cooked[0].Cost, BigInteger(20));
}

TEST_F(ChefTest, UnlockSavesEveryRecipeAndFailuresSaveNothing) {
  auto chef = MakeChef({Item("cake"), Item("tea")});
  chef->Unlock("tea");
  // One unlock writes the whole book in list order, not just the recipe that changed.
  EXPECT_EQ(store->saved, (std::vector<std::string>{"soup", "cake", "tea"}));
  EXPECT_EQ(store->texts.at("tea"),
            R"({"_upgradableCost":{"_values":[10,20],"_currentLevel":0,"GUID":"tea_cost"},"_isUnlocked":true,"GUID":"tea"})");
  // Cleared once, ahead of four failing calls and one that succeeds. The upgrade of "tea" writes
  // the three recipes, so a final count of 3 proves that none of the failures saved.
  store->saved.clear();
  EXPECT_EQ(InvalidOperationMessage([&] { chef->Upgrade("cake"); }), "This recipe not unlocked");
  EXPECT_EQ(chef->Recipes->AllItems()[1]->UpgradableCost().CurrentLevel(), 0);
  EXPECT_EQ(InvalidOperationMessage([&] { chef->Unlock("tea"); }), "This recipe already unlocked");
  EXPECT_EQ(InvalidOperationMessage([&] { chef->Unlock("nope"); }), "RecipeItem nope not found");
  chef->Upgrade("tea");
  EXPECT_EQ(InvalidOperationMessage([&] { chef->Upgrade("tea"); }), "Maximum level reached");
  EXPECT_EQ(store->saved.size(), 3u);  // only the one successful upgrade saved
}

TEST_F(ChefTest, ZeroCookingTimeNeverCooks) {
  // Starting the timer with zero leaves it idle, so it never completes, and as the next countdown
  // begins on completion, no later Update can get the chef going.
  time = std::make_shared<UpgradableValue<float>>("zero", std::vector<float>{0.0f});
  auto chef = MakeChef();
  for (int i = 0; i < 10; ++i) chef->Update(1.0f);
  EXPECT_TRUE(cooked.empty());
}

TEST_F(ChefTest, ThePickIsDrawnEvenWithoutListeners) {
  // Two chefs on the same seed: the silent one must use the generator exactly like the listened one.
  auto listened = MakeChef({Item("b")});
  listened->Recipes->Unlock("b");
  // Built by hand because MakeChef would subscribe a listener. Both books need a second unlocked
  // recipe and the same seed, set after construction, so that the draws can be compared.
  auto silent = std::make_unique<Chef>(time, Recipes::Create(store, Item("soup"), {Item("b")}));
  silent->Recipes->Unlock("b");
  Platform::Random::InitState(5);
  silent->Update(2.0f);
  // The next number shows how far the generator has moved. Had the silent chef skipped its pick,
  // the listened one would leave the generator at another point and the two numbers would differ.
  const int afterSilent = Platform::Random::Range(0, 1000000);
  Platform::Random::InitState(5);
  listened->Update(2.0f);
  EXPECT_EQ(Platform::Random::Range(0, 1000000), afterSilent);
  EXPECT_EQ(cooked.size(), 1u);
}

}  // namespace

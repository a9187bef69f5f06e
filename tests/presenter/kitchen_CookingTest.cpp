// Chefs and the cooking queue, on a small kitchen built from the chef template: each chef keeps at
// most one waiting dish, offers go to the table active at the time, recipe unlocks are announced after
// they are saved, and the cooking time is read before the chef cooks by it.
#include <gtest/gtest.h>

#include <memory>

#include "levels/KitchenTemplates.h"
#include "platform/core/Exceptions.h"
#include "platform/math/BezierPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/CookingMediator.h"
#include "presenter/CookingQueue.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/UnlockableChefPresenter.h"
#include "services/PauseManager.h"
#include "support/Harness.h"
#include "view/TableStripMovement.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using VelmoraLevels::ChefDesc;
using VelmoraPresenter::ChefPresenter;
using VelmoraPresenter::CookingQueue;
using VelmoraPresenter::TablePresenter;

// Builds every key from the id, so two chefs keep separate records: x gives x-time, x-a and x-b.
// The first recipe costs nothing to open, the second costs 9. The second cooking level halves the
// time for 10 coins, so 3 seconds become 1.5.
ChefDesc Desc(const std::string& id, float seconds, Vector3 position) {
  ChefDesc chef;
  chef.id = id;
  chef.name = id;
  chef.position = position;
  chef.cookingTimeGuid = id + "-time";
  chef.cookingLevels = {{"0", seconds}, {"10", seconds / 2.0f}};
  chef.recipes = {{id + "-a", "A", "", Platform::Color(1.0f), {{"0", "4"}, {"6", "7"}}},
                  {id + "-b", "B", "", Platform::Color(1.0f), {{"9", "5"}}}};
  return chef;
}

// SetUp lays out a table of two parts and leaves the chefs to Kitchen, so a test can choose them
// or build one by hand. All objects belong to the harness's scene, and the pointers here are good
// until TearDown drops it.
class Cooking : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>();
    GameObject* table = GameObject::Create("Table");
    small = &Part(*table, 1, 1.5f, 100.0f);
    large = &Part(*table, 4, 3.0f, 100.0f);
    // The order counts: the one-slot part is the active one at first, and MoveNext goes on to the
    // part with four slots.
    parts = table->AddComponent<VelmoraPresenter::TableParts>(std::vector<TablePresenter*>{small, large});
  }
  void TearDown() override { harness.reset(); }

  // A reach larger than the table: any free slot takes a dish.
  static TablePresenter& Part(GameObject& parent, int capacity, float size, float reach) {
    // Created inactive, so the path, the strip and the table are all in place before the part
    // comes to life.
    GameObject* object = GameObject::Create("Part", &parent.transform(), false);
    // The belt runs around a square with its corners at plus and minus size, one unit above the
    // floor.
    auto* path = object->AddComponent<Platform::BezierPath>(
        std::vector<Vector3>{{-size, 1, -size}, {size, 1, -size}, {size, 1, size}, {-size, 1, size}});
    auto* strip = object->AddComponent<VelmoraView::TableStripMovement>(path, VelmoraLevels::KitchenTemplates::BeltSlot(), 1.0f, reach);
    return *object->AddComponent<TablePresenter>(capacity, strip);
  }

  // Zones' unlocks are stood in for by calling the chef unlocks directly.
  void Kitchen(const std::vector<ChefDesc>& chefs) {
    GameObject* zones = GameObject::Create("Zones");
    for (const ChefDesc& desc : chefs) {
      GameObject* zone = GameObject::Create("Zone " + desc.id, &zones->transform());
      unlocks.push_back(zone->AddComponent<VelmoraPresenter::UnlockableChefPresenter>(VelmoraLevels::KitchenTemplates::Chef(desc), nullptr));
    }
    auto* init = zones->AddComponent<VelmoraPresenter::ChefPresenterInitialization>();
    queue = GameObject::Create("Kitchen")->AddComponent<CookingQueue>();
    // The mediator joins chefs, table and queue. It is set up before any chef is unlocked, so no
    // chef starts to cook ahead of it.
    queue->gameObject().AddComponent<VelmoraPresenter::CookingMediator>(init, parts, queue);
    for (std::size_t i = 0; i < chefs.size(); ++i) {
      GameObject* spot = GameObject::Create("Spot");
      spot->transform().SetPosition(chefs[i].position);
      // The spot gives the new chef its place, and false marks this as a fresh unlock and not a
      // loaded one.
      unlocks[i]->Unlock(spot->transform(), false, "zone");
    }
    // Gathered once, after the unlocks. A chef made later is not in the list.
    Platform::FindObjectsOfType<ChefPresenter>(chefPresenters);
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  TablePresenter* small = nullptr;
  TablePresenter* large = nullptr;
  VelmoraPresenter::TableParts* parts = nullptr;
  std::vector<VelmoraPresenter::UnlockableChefPresenter*> unlocks;
  std::vector<ChefPresenter*> chefPresenters;
  CookingQueue* queue = nullptr;
};

TEST_F(Cooking, TwoChefsEachKeepOneWaitingDishAndTheOffersGoToTheTableActiveThen) {
  Kitchen({Desc("x", 3.0f, Vector3(-1, 0, 4)), Desc("y", 3.0f, Vector3(1, 0, 4))});
  ASSERT_EQ(chefPresenters.size(), 2u);
  // The one-slot table is taken: both chefs' dishes wait.
  auto& taken = *GameObject::Create("Dish")->AddComponent<VelmoraPresenter::FoodPresenter>();
  taken.Init(VelmoraModel::Food(Platform::BigInteger(1), "x-a"));
  // Fills the single slot directly, without going through a chef or the queue.
  small->AddForce(taken);
  // Just past the 3 seconds of cooking, so both chefs have finished one dish and neither could
  // place it.
  harness->StepSeconds(3.05f);
  EXPECT_EQ(queue->WaitingCount(), 2) << "each chef has its own waiting dish";
  VelmoraPresenter::FoodPresenter* waitingX = queue->WaitingFor(*chefPresenters[0]);
  VelmoraPresenter::FoodPresenter* waitingY = queue->WaitingFor(*chefPresenters[1]);
  ASSERT_NE(waitingX, nullptr);
  ASSERT_NE(waitingY, nullptr);
  EXPECT_NE(waitingX, waitingY);
  // Long enough for further offers, which must neither drop a waiting dish nor add one.
  harness->StepSeconds(0.6f);
  EXPECT_EQ(queue->WaitingCount(), 2) << "offers to the full table keep failing";

  parts->MoveNext();
  harness->StepSeconds(0.55f);
  EXPECT_EQ(queue->WaitingCount(), 0) << "the next offers go to the larger table";
  // The dish from the small table moves along with the change and the two waiting ones join it: 1
  // + 2 = 3, within the four slots.
  EXPECT_EQ(large->Foods().size(), 3u);
  EXPECT_TRUE(small->Foods().empty());
}

TEST_F(Cooking, TryClearForAChefWithoutAWaitingDishAnswersFalse) {
  Kitchen({Desc("x", 50.0f, Vector3(0, 0, 4))});
  // Starts as a pointer that is not null and is never followed, so the nullptr below proves that
  // TryClearFor wrote to it even when it answered false.
  VelmoraPresenter::FoodPresenter* food = reinterpret_cast<VelmoraPresenter::FoodPresenter*>(&food);
  EXPECT_FALSE(queue->TryClearFor(*chefPresenters[0], food));
  EXPECT_EQ(food, nullptr);
}

TEST_F(Cooking, AnUnlockIsAnnouncedOnceAfterTheRecipesAreSavedAndAFailedOneIsNot) {
  Kitchen({Desc("x", 50.0f, Vector3(0, 0, 4))});
  ChefPresenter& chef = *chefPresenters[0];
  int announced = 0;
  bool savedWhenAnnounced = false;
  Platform::Connection unlocked = chef.RecipeUnlocked().Connect([&](ChefPresenter& c, const std::string& itemID) {
    ++announced;
    EXPECT_EQ(&c, &chef);
    EXPECT_EQ(itemID, "x-b");
    // Read inside the handler, since after Unlock returns the record would be there whichever of
    // saving and announcing came first.
    savedWhenAnnounced = Platform::Prefs::GetString("x-b").find("\"_isUnlocked\":true") != std::string::npos;
  });
  chef.Unlock("x-b");
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(savedWhenAnnounced);
  // Neither a recipe that is already open nor an unknown id may raise the event, so the count
  // stays at 1.
  EXPECT_THROW(chef.Unlock("x-b"), Platform::InvalidOperationException);
  EXPECT_THROW(chef.Unlock("nothing"), Platform::InvalidOperationException);
  EXPECT_EQ(announced, 1);
}

TEST_F(Cooking, TheChefCooksByItsCookingTimeEvenWhenTheCookingTimeIsCreatedAfterIt) {
  // The cooking time on a child: children are created after their parents.
  auto recipes = VelmoraLevels::KitchenTemplates::Recipes(Desc("z", 2.0f, Vector3(0.0f)));
  // Inactive while it is put together. On an active object components would come to life in the
  // order they are added, and the cooking time would be ready before the chef, which is not the
  // case to test.
  GameObject* object = GameObject::Create("Chef", nullptr, false);
  GameObject* child = GameObject::Create("Time", &object->transform());
  auto* time = child->AddComponent<VelmoraPresenter::CookingTimePresenter>(
      "z-time", std::vector<VelmoraPresenter::PriceData<float>>{{VelmoraCurrency::Utils::SerializableBigInteger("0"), 2.0f},
                                                               {VelmoraCurrency::Utils::SerializableBigInteger("5"), 1.0f}});
  VelmoraPresenter::ChefPresenter::Settings settings;
  settings.recipeData = recipes;
  settings.cookingTime = time;
  auto* chef = object->AddComponent<ChefPresenter>(settings);
  object->SetActive(true);
  // Read straight after activation, with no frame in between: the chef must already have the 2
  // seconds from the child that is created after it.
  EXPECT_FLOAT_EQ(chef->CookingTimer().TotalTime(), 2.0f);
  EXPECT_EQ(time->Time()->CurrentLevel(), 0);
  EXPECT_EQ(time->GetPrice(1), Platform::BigInteger(5));
  // Levels count from 0, and the table has two of them, so 1 is the last with a price.
  EXPECT_THROW(time->GetPrice(2), Platform::ArgumentOutOfRangeException);
}

TEST_F(Cooking, ThePausedWorldHoldsTheCountdown) {
  Kitchen({Desc("x", 1.0f, Vector3(0, 0, 4))});
  ChefPresenter& chef = *chefPresenters[0];
  // Lets the countdown get part of the way, so a timer reset by the pause would not pass for one
  // that was held.
  harness->Step(10);
  const float left = chef.CookingTimer().TimeLeft();
  PauseManagerUtil::PauseManager::Pause();
  harness->Step(120);
  EXPECT_FLOAT_EQ(chef.CookingTimer().TimeLeft(), left);
  EXPECT_TRUE(small->Foods().empty());
  PauseManagerUtil::PauseManager::Unpause();
  // The countdown goes on from where it stopped. The time left and a little more finish the dish,
  // which goes to the free slot of the small table.
  harness->StepSeconds(left + 0.05f);
  EXPECT_EQ(small->Foods().size(), 1u);
}

}  // namespace

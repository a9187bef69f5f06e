// A small floor with a big menu: restaurant one with two chairs, its first belt of 20 and all six
// recipes unlocked, played for two game hours by a player who seats every waiting guest at once.
// Guests who insist on one dish can fill both chairs while the full belt holds none of it; the floor
// must never stand still: no three minutes without a dish eaten while guests are seated.
#include <algorithm>
#include <string>
#include <vector>

#include "GuestScenario.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;

constexpr double PlaySeconds = 2 * 60 * 60;
constexpr double LongestStandstill = 3 * 60;

class FullBelt : public Fixture, public ::testing::WithParamInterface<std::uint32_t> {
protected:
  // A waiting guest at rest, and a free chair it accepts.
  static bool FindSeating(GuestPresenter*& guest, ChairPresenter*& chair) {
    for (GuestPresenter* waiting : Guests()) {
      if (!waiting->IsWaiting() || !AtRest(*waiting)) continue;
      for (ChairPresenter* free : Chairs()) {
        const auto& group = waiting->RequiredChairs();
        const bool accepts = !group || std::find(group->begin(), group->end(), free->GUID()) != group->end();
        if (free->HasModel() && !free->IsBinded() && accepts) {
          guest = waiting;
          chair = free;
          return true;
        }
      }
    }
    return false;
  }
  // The belt's dishes and each chair's guest, for a failure message.
  static std::string Floor() {
    std::string text = "belt:";
    for (const std::string& dish : ActiveTable().Foods()) text += " " + dish;
    for (ChairPresenter* chair : Chairs()) {
      text += "; " + chair->GUID();
      if (const GuestPresenter* guest = Mediator(*chair).Guest()) {
        text += " wants '" + guest->Model()->RequiredFood() + "', ate " + std::to_string(guest->EatenFoodCount()) + " of " +
                std::to_string(guest->TargetFoodCount());
      }
    }
    return text;
  }
  static bool AnyoneSeated() {
    for (ChairPresenter* chair : Chairs())
      if (chair->IsBinded()) return true;
    return false;
  }
};

class FullBeltWithoutGuests : public Fixture {};

TEST_P(FullBelt, TheFloorNeverStandsStillWhileGuestsAreSeated) {
  StartWithBought({"r1-zone-chair-w1", "r1-zone-chair-e1", "r1-zone-chef-ramen"}, GetParam());
  GuestScenario::StoreAllRecipesUnlocked();
  // The recipes are read when the chefs are made: load the level again on the prepared store.
  ASSERT_TRUE(Platform::SceneManager::LoadScene(GuestScenario::LevelPath));
  harness->Step(2);
  ASSERT_EQ(Chairs().size(), 2u);
  ASSERT_EQ(ActiveTable().Capacity(), 20);
  ASSERT_EQ(Settings().UnlockedRecipes().size(), 6u) << "the whole menu of restaurant one";

  double lastMeal = Platform::Time::timeAsDouble();
  double longest = 0;
  int meals = 0;
  Platform::BigInteger coins = Wallet().Model().Value();
  while (Platform::Time::timeAsDouble() < PlaySeconds) {
    GuestPresenter* guest = nullptr;
    ChairPresenter* chair = nullptr;
    if (FindSeating(guest, chair)) {
      Tap(guest->gameObject());
      Tap(chair->gameObject());
    } else {
      harness->Step(6);
    }
    const double now = Platform::Time::timeAsDouble();
    // Coins come only from eaten dishes.
    if (Wallet().Model().Value() > coins) {
      coins = Wallet().Model().Value();
      lastMeal = now;
      ++meals;
    } else if (!AnyoneSeated()) {
      lastMeal = now;
    }
    longest = std::max(longest, now - lastMeal);
    ASSERT_LT(longest, LongestStandstill) << "nothing eaten since " << lastMeal << " s; " << Floor();
  }
  EXPECT_GT(meals, 1000) << "the floor kept serving";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FullBelt, ::testing::Values(1u, 2u, 3u));

TEST_F(FullBeltWithoutGuests, AFullBeltKeepsItsDishesWhileNobodyIsSeated) {
  StartWithBought({"r1-zone-chair-w1", "r1-zone-chair-e1", "r1-zone-chef-ramen"});
  ASSERT_TRUE(StepUntil([] { return static_cast<int>(ActiveTable().Foods().size()) == ActiveTable().Capacity(); }, 600.0f));
  const auto before = ActiveTable().FoodPresenters();
  harness->StepSeconds(60.0f);
  EXPECT_EQ(ActiveTable().FoodPresenters(), before) << "only a stalled floor gives up dishes";
}

}  // namespace

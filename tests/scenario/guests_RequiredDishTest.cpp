// A guest that wants one particular dish lets every other dish ride past its chair and takes the
// first of its own.
#include <limits>

#include "GuestScenario.h"
#include "platform/physics/Collider.h"
#include "presenter/Trigger.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::GuestPresenter;

class GuestRequiredDish : public Fixture {};

// The guest is built by hand so that its wish, patience and dish count are fixed, while the chef's
// choice stays random.
TEST_F(GuestRequiredDish, OtherDishesRidePastAndTheWantedOneIsTaken) {
  StartWithBought({"r1-zone-slot-2"});
  harness->Step(2);
  // With the factory stopped, no newcomer can take the slot picked below.
  Factory().Stop();
  VelmoraPresenter::ChefPresenter* sushi = nullptr;
  for (auto* chef : All<VelmoraPresenter::ChefPresenter>()) sushi = chef;
  ASSERT_NE(sushi, nullptr);
  sushi->Unlock("r1-nigiri");  // the chef now cooks maki and nigiri at random
  const auto& recipes = Settings().UnlockedRecipes();
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes[1].ItemID, "r1-nigiri");

  // A guest made the way the factory makes one, wanting nigiri only.
  VelmoraPresenter::WaitingSlot* free = nullptr;
  // A guest may already have come in the first frames, so a free slot is looked for; the last one
  // found is used.
  for (auto* candidate : Slots()) {
    if (candidate->Free()) free = candidate;
  }
  ASSERT_NE(free, nullptr);
  VelmoraPresenter::WaitingSlot& slot = *free;
  Platform::GameObject* object = Platform::Instantiate(*Factory().Templates().front(), nullptr,
                                                       Platform::Vector3(-6.0f, 0.0f, -10.0f), Platform::Quaternion(1, 0, 0, 0));
  GuestPresenter& guest = *object->GetComponent<GuestPresenter>();
  // Endless patience keeps the guest from leaving during the wait, and a target of one dish makes
  // it give up the chair after its first.
  guest.Init(slot.transform().position(), Factory().ExitAreas(), std::numeric_limits<float>::infinity(), 1, recipes[1]);
  object->GetComponent<VelmoraPresenter::GuestPayer>()->Init(0.0f);
  slot.Bind(guest);
  // The taps wait until the guest stands still at its slot.
  ASSERT_TRUE(StepUntil([&] { return AtRest(guest); }, 20.0f));

  VelmoraPresenter::ChairPresenter& chair = *ChairOf("r1-zone-chair-w1");
  VelmoraPresenter::EatingMediator& mediator = Mediator(chair);
  Tap(guest.gameObject());
  Tap(chair.gameObject());
  ASSERT_TRUE(chair.IsBinded());

  int makiPassed = 0;
  Platform::Connection entered = mediator.FoodTrigger().Enter().Connect([&](Platform::Collider& other) {
    auto* food = other.gameObject().GetComponent<VelmoraPresenter::FoodPresenter>();
    // Maki counts only until the guest starts eating, so each one counted was passed over while
    // the chair still wanted a dish.
    if (food && food->HasFood() && food->GUID() == "r1-maki" && !mediator.IsEating()) ++makiPassed;
  });
  ASSERT_TRUE(StepUntil([&] { return mediator.IsEating(); }, 120.0f));
  EXPECT_GT(makiPassed, 0) << "maki reached the chair and rode on";
  int makiOnBelt = 0;
  for (const std::string& id : ActiveTable().Foods()) makiOnBelt += id == "r1-maki";
  EXPECT_GT(makiOnBelt, 0);
  for (const std::string& id : ActiveTable().Foods()) EXPECT_TRUE(id == "r1-maki" || id == "r1-nigiri");

  // Read after the dish is taken but before it is paid for, since payment comes when eating ends.
  const Platform::BigInteger before = Wallet().Model().Value();
  ASSERT_TRUE(StepUntil([&] { return guest.EatenFoodCount() == 1; }, 6.0f));
  const int rate = guest.GetComponent<VelmoraPresenter::GuestPayer>()->PayRate();
  // The difference must match exactly: at a pay rate of 2 the wallet grows by 18.
  EXPECT_EQ(Wallet().Model().Value() - before, Platform::BigInteger(9 * rate)) << "a nigiri at its first price";
  EXPECT_FALSE(chair.IsBinded());
}

}  // namespace

// Seating by two taps and the meal: the guest walks to the chair, sits, takes the first dish that
// passes, eats it for five seconds of running game time and pays its price times its pay rate; after
// its last dish the chair is free at once and the guest walks out.
#include "GuestScenario.h"
#include "services/PauseManager.h"
#include "view/RequiredFoodsView.h"
#include "presenter/RequiredFoodsPresenter.h"

namespace {

using GuestScenario::Fixture;
using Platform::BigInteger;
using VelmoraPresenter::GuestPresenter;

class GuestSeating : public Fixture {};

TEST_F(GuestSeating, ASeatedGuestEatsWhatPassesPaysAndLeavesFreeingTheChairAtOnce) {
  StartWithBought({});
  GuestPresenter* guest = WaitForWaitingGuest();
  ASSERT_NE(guest, nullptr);
  Platform::Ref<GuestPresenter> held(guest);
  VelmoraPresenter::WaitingSlot* slot = SlotOf(*guest);
  VelmoraPresenter::ChairPresenter& chair = *ChairOf("r1-zone-chair-w1");
  VelmoraPresenter::EatingMediator& mediator = Mediator(chair);
  Factory().Stop();

  Tap(guest->gameObject());
  EXPECT_EQ(Distributor().SelectedPresenter(), guest);
  Tap(chair.gameObject());
  EXPECT_EQ(Distributor().SelectedPresenter(), nullptr);
  EXPECT_TRUE(chair.IsBinded());
  EXPECT_FALSE(guest->IsWaiting());
  EXPECT_TRUE(slot->Free()) << "the slot is given up while the guest walks to the chair";
  EXPECT_FALSE(mediator.FoodTrigger().IsEnabled()) << "no dish is taken before the guest sits";

  bool sat = false;
  Platform::Connection satDown = guest->SatDown().Connect([&](Platform::Transform& seat) { sat = &seat == &chair.transform(); });
  ASSERT_TRUE(StepUntil([&] { return sat; }, 20.0f));
  EXPECT_TRUE(mediator.FoodTrigger().IsEnabled());
  auto* bubble = guest->GetComponent<VelmoraPresenter::RequiredFoodsPresenter>()->View();
  EXPECT_TRUE(bubble->IsShown());

  const int rate = guest->GetComponent<VelmoraPresenter::GuestPayer>()->PayRate();
  const int target = guest->TargetFoodCount();
  ASSERT_GE(target, 1);
  for (int dish = 0; dish < target; ++dish) {
    ASSERT_TRUE(StepUntil([&] { return mediator.IsEating(); }, 60.0f)) << "dish " << dish;
    const double takenAt = Platform::Time::timeAsDouble();
    VelmoraPresenter::FoodPresenter* eaten = nullptr;
    for (auto* food : All<VelmoraPresenter::FoodPresenter>()) {
      if (food->HasFood() && food->transform().parent() && food->transform().parent()->gameObject().Name() == "Plate") eaten = food;
    }
    ASSERT_NE(eaten, nullptr);
    for (const auto& onTable : ActiveTable().FoodPresenters()) EXPECT_NE(onTable.Get(), eaten) << "taken off the belt";
    const BigInteger cost = eaten->CurrentCost();
    const BigInteger before = Wallet().Model().Value();

    // Two seconds of pause in the middle do not count.
    harness->StepSeconds(2.0f);
    PauseManagerUtil::PauseManager::Pause();
    harness->StepSeconds(2.0f);
    PauseManagerUtil::PauseManager::Unpause();
    EXPECT_EQ(Wallet().Model().Value(), before);

    ASSERT_TRUE(StepUntil([&] { return Wallet().Model().Value() != before; }, 10.0f));
    const double eatSeconds = Platform::Time::timeAsDouble() - takenAt;
    EXPECT_NEAR(eatSeconds, 7.0, 0.05) << "5 s of eating plus the 2 s pause";
    EXPECT_EQ(Wallet().Model().Value(), before + cost * BigInteger(rate));
    EXPECT_EQ(guest->EatenFoodCount(), dish + 1);
    if (dish + 1 < target) {
      EXPECT_TRUE(chair.IsBinded());
      // Ready for the next dish, or already eating it when one entered in the same frame.
      EXPECT_TRUE(mediator.FoodTrigger().IsEnabled() || mediator.IsEating()) << "ready for the next dish";
    }
  }
  // Free in the very frame of the last payment, while the guest is still getting up.
  EXPECT_FALSE(chair.IsBinded());
  EXPECT_EQ(mediator.Guest(), nullptr);
  EXPECT_FALSE(mediator.FoodTrigger().IsEnabled());
  EXPECT_TRUE(held);
  EXPECT_FALSE(bubble->IsShown());
  ASSERT_TRUE(StepUntil([&] { return !held; }, 30.0f)) << "the guest walks out and is gone";
}

TEST_F(GuestSeating, TappingAChairWithNoGuestSelectedDoesNothing) {
  StartWithBought({});
  ASSERT_NE(WaitForWaitingGuest(), nullptr);
  VelmoraPresenter::ChairPresenter& chair = *ChairOf("r1-zone-chair-w1");
  const int crosses = CrossCount();
  Tap(chair.gameObject());
  EXPECT_FALSE(chair.IsBinded());
  EXPECT_EQ(CrossCount(), crosses);
  EXPECT_EQ(Distributor().SelectedPresenter(), nullptr);
}

}  // namespace

// Refused seatings and the selection outlines. An occupied chair answers with the cross alone; a chair
// outside the guest's group with the cross and a shake of the group bubble; the selection stays either
// way. The selected guest and exactly the chairs it may use are outlined, and all clear once it sits.
#include "GuestScenario.h"
#include "platform/tween/Tween.h"
#include "presenter/RequiredChairPresenter.h"
#include "view/RequiredChairView.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::ChairGroup;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;

class GuestRefusal : public Fixture {
protected:
  // Two guests waiting, the first of them seated on the west chair by taps.
  void SeatFirstGuest() {
    StartWithBought({"r1-zone-chair-e1", "r1-zone-chair-w2", "r1-zone-slot-2"}, 77);
    seated = WaitForWaitingGuest();
    ASSERT_NE(seated, nullptr);
    Tap(seated->gameObject());
    Tap(ChairOf("r1-zone-chair-w1")->gameObject());
    ASSERT_TRUE(ChairOf("r1-zone-chair-w1")->IsBinded());
    second = WaitForWaitingGuest();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, seated);
    Factory().Stop();
    second->SetRequiredChairs(ChairGroup::Data{});  // whatever the factory drew: any chair will do
  }

  // A cross covers the screen where it shows; the player taps again once it is gone.
  void WaitForCrossesToGo() { ASSERT_TRUE(StepUntil([&] { return CrossCount() == 0; }, 5.0f)); }

  static ChairGroup::Data Group(const std::string& icon) {
    for (const ChairGroup::Data& group : Settings().ChairMarkers()) {
      if (group.Icon == icon) return group;
    }
    throw std::runtime_error("no chair group " + icon);
  }

  static VelmoraView::RequiredChairView& Bubble(GuestPresenter& guest) {
    return *guest.GetComponent<VelmoraPresenter::RequiredChairPresenter>()->View();
  }

  GuestPresenter* seated = nullptr;
  GuestPresenter* second = nullptr;
};

TEST_F(GuestRefusal, AnOccupiedChairShowsTheCrossOnlyAndKeepsTheSelection) {
  SeatFirstGuest();
  Tap(second->gameObject());
  const int crosses = CrossCount();
  Tap(ChairOf("r1-zone-chair-w1")->gameObject());
  EXPECT_EQ(CrossCount(), crosses + 1);
  EXPECT_FALSE(Platform::Tween::IsTweening(*Bubble(*second).Background())) << "no shake for an occupied chair";
  EXPECT_EQ(Distributor().SelectedPresenter(), second);
  EXPECT_TRUE(second->IsWaiting());

  // The kept selection seats on the next free chair.
  WaitForCrossesToGo();
  Tap(ChairOf("r1-zone-chair-e1")->gameObject());
  EXPECT_TRUE(ChairOf("r1-zone-chair-e1")->IsBinded());
  EXPECT_FALSE(second->IsWaiting());
}

TEST_F(GuestRefusal, AChairOutsideTheGuestsGroupShowsTheCrossAndShakesTheBubble) {
  SeatFirstGuest();
  // Both groups were offered once their first chair existed, naming every chair zone of the group.
  ASSERT_EQ(Settings().ChairMarkers().size(), 2u);
  const ChairGroup::Data west = Group("group_west");
  EXPECT_EQ(*west.GUIDs, (std::vector<std::string>{"r1-zone-chair-w1", "r1-zone-chair-w2", "r1-zone-chair-w3"}));
  second->SetRequiredChairs(west);
  EXPECT_TRUE(Bubble(*second).IsShown());
  EXPECT_EQ(Bubble(*second).IconImage()->sprite(), "group_west");

  Tap(second->gameObject());
  const int crosses = CrossCount();
  Tap(ChairOf("r1-zone-chair-e1")->gameObject());
  EXPECT_EQ(CrossCount(), crosses + 1);
  EXPECT_FALSE(ChairOf("r1-zone-chair-e1")->IsBinded());
  EXPECT_TRUE(Platform::Tween::IsTweening(*Bubble(*second).Background())) << "the bubble turns red";
  EXPECT_TRUE(Platform::Tween::IsTweening(Bubble(*second).Background()->transform())) << "and its scale is punched";
  EXPECT_EQ(Distributor().SelectedPresenter(), second);

  harness->StepSeconds(0.5f);
  EXPECT_EQ(Bubble(*second).Background()->color(), Platform::Color(1.0f)) << "back to white after the shake";
  WaitForCrossesToGo();
  Tap(ChairOf("r1-zone-chair-w2")->gameObject());
  EXPECT_TRUE(ChairOf("r1-zone-chair-w2")->IsBinded());
  EXPECT_FALSE(Bubble(*second).IsShown()) << "hidden for good once the guest leaves its slot";
}

TEST_F(GuestRefusal, TheSelectedGuestAndExactlyItsChairsAreOutlinedAndAllClearAfterSeating) {
  SeatFirstGuest();
  ChairPresenter& occupied = *ChairOf("r1-zone-chair-w1");
  ChairPresenter& east = *ChairOf("r1-zone-chair-e1");
  ChairPresenter& west = *ChairOf("r1-zone-chair-w2");
  EXPECT_FALSE(seated->IsOutlined());

  Tap(second->gameObject());
  EXPECT_TRUE(second->IsOutlined());
  EXPECT_FALSE(occupied.IsOutlined()) << "an occupied chair is never a choice";
  EXPECT_TRUE(east.IsOutlined());
  EXPECT_TRUE(west.IsOutlined());

  // Insisting on the west group: the next refresh narrows the choice to the free west chair.
  second->SetRequiredChairs(Group("group_west"));
  harness->StepSeconds(0.6f);
  EXPECT_FALSE(east.IsOutlined());
  EXPECT_TRUE(west.IsOutlined());
  EXPECT_FALSE(occupied.IsOutlined());

  Tap(west.gameObject());
  ASSERT_TRUE(west.IsBinded());
  for (ChairPresenter* chair : Chairs()) EXPECT_FALSE(chair->IsOutlined()) << chair->GUID();
  EXPECT_FALSE(second->IsOutlined());
  harness->StepSeconds(1.2f);  // refresh passes with no selection change nothing
  for (ChairPresenter* chair : Chairs()) EXPECT_FALSE(chair->IsOutlined()) << chair->GUID();
}

}  // namespace

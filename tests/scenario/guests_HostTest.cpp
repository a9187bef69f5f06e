// The host of restaurant one: offered only once every chair is bought; once bought it seats waiting
// guests by itself, the longest-waiting first, each on a chair it takes (a guest that insists on a
// chair group only on a chair of it), one every pace's seconds; a tap on it opens its upgrade
// screen, where the next pace is bought and kept in the save.
#include <algorithm>
#include <string>
#include <vector>

#include "GuestScenario.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "presenter/HostPresenter.h"
#include "presenter/HostUpgradeHandler.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;
using VelmoraPresenter::HostPresenter;

constexpr const char* HostZone = "r1-zone-host";

std::vector<std::string> With(std::vector<std::string> zones, const std::vector<std::string>& more) {
  zones.insert(zones.end(), more.begin(), more.end());
  return zones;
}

class Host : public Fixture {
protected:
  static HostPresenter* TheHost() { return Platform::FindObjectOfType<HostPresenter>(); }
  // A tap at the middle of an interface button, through the touch list.
  void TapButton(const Platform::Button& button) {
    Platform::UiLayout::Refresh();
    const auto* rect = button.gameObject().GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(rect && rect->isLaidOut()) << button.gameObject().Name() << " is not on the screen";
    harness->TapScreen(rect->canvasRect().center());
  }
};

TEST_F(Host, IsOfferedOnlyOnceEveryChairIsBought) {
  std::vector<std::string> allButOne(GuestScenario::ChairZones.begin(), GuestScenario::ChairZones.end() - 1);
  StartWithBought(allButOne);
  harness->Step(2);
  EXPECT_FALSE(Zone(HostZone).gameObject().ActiveInHierarchy()) << "the host is on offer before the last chair";
  Wallet().Model().Add(Platform::BigInteger(100000));
  Tap(Zone(GuestScenario::ChairZones.back()).gameObject());
  ASSERT_TRUE(Zone(GuestScenario::ChairZones.back()).IsUnlocked());
  harness->Step(1);
  EXPECT_TRUE(Zone(HostZone).gameObject().ActiveInHierarchy());
  EXPECT_EQ(TheHost(), nullptr);
  Tap(Zone(HostZone).gameObject());
  ASSERT_TRUE(Zone(HostZone).IsUnlocked());
  EXPECT_NE(TheHost(), nullptr);
}

TEST_F(Host, SeatsTheLongestWaitingGuestOnAChairItTakesAtItsPace) {
  StartWithBought(With(GuestScenario::ChairZones, With(GuestScenario::SlotZones, {HostZone})));
  harness->Step(2);
  HostPresenter* host = TheHost();
  ASSERT_NE(host, nullptr) << "the host bought earlier stands again";
  const float interval = host->Interval();
  EXPECT_FLOAT_EQ(interval, 8.0f);

  struct Seating {
    double at;
    bool longest;
    bool chairTaken;
  };
  std::vector<Seating> seatings;
  Platform::Connection seated = host->Seated().Connect([&](GuestPresenter& guest, ChairPresenter& chair) {
    // At the moment of the seating the guest has left the queue: it must have been there longest.
    bool longest = true;
    for (GuestPresenter* other : Guests()) {
      if (other != &guest && other->IsWaiting() && other->WaitingSince() < guest.WaitingSince()) {
        const auto& group = other->RequiredChairs();
        const bool couldSit = std::any_of(Chairs().begin(), Chairs().end(), [&](ChairPresenter* c) {
          return c != &chair && !c->IsBinded() && (!group || std::find(group->begin(), group->end(), c->GUID()) != group->end());
        });
        longest = longest && !couldSit;
      }
    }
    const auto& group = guest.RequiredChairs();
    const bool inGroup = !group || std::find(group->begin(), group->end(), chair.GUID()) != group->end();
    seatings.push_back({Platform::Time::timeAsDouble(), longest, chair.IsBinded() && inGroup});
  });
  // Nobody taps: only the host seats.
  harness->StepSeconds(240.0f);
  ASSERT_GE(seatings.size(), 8u) << "the host seated too few guests in four minutes";
  EXPECT_EQ(host->SeatedCount(), static_cast<int>(seatings.size()));
  for (std::size_t i = 0; i < seatings.size(); ++i) {
    EXPECT_TRUE(seatings[i].longest) << "seating " << i << " passed over a guest who had waited longer";
    EXPECT_TRUE(seatings[i].chairTaken) << "seating " << i << " on a chair the guest does not take";
    if (i > 0) {
      EXPECT_GE(seatings[i].at - seatings[i - 1].at, interval - 1e-3) << "seating " << i << " came too soon";
    }
  }
  int seatedNow = 0;
  for (ChairPresenter* chair : Chairs()) seatedNow += chair->IsBinded() ? 1 : 0;
  EXPECT_GT(seatedNow, 0);
}

TEST_F(Host, ATapOnTheHostOpensItsScreenWhereTheNextPaceIsBoughtAndKept) {
  StartWithBought(With(GuestScenario::ChairZones, {HostZone}));
  harness->Step(2);
  HostPresenter* host = TheHost();
  ASSERT_NE(host, nullptr);
  auto* screens = Platform::FindObjectOfType<VelmoraPresenter::HostUpgradeHandler>();
  ASSERT_NE(screens, nullptr);
  Wallet().Model().Add(Platform::BigInteger(1500));
  Tap(host->gameObject());
  ASSERT_TRUE(screens->IsOpen());
  EXPECT_TRUE(PauseManagerUtil::PauseManager::IsPaused());
  auto* row = screens->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->transform().Find("Title")->gameObject().GetComponent<Platform::Text>()->text(), "Seating speed");
  const Platform::BigInteger before = Wallet().Model().Value();
  TapButton(*row->UpgradeButton());
  EXPECT_EQ(Wallet().Model().Value(), before - Platform::BigInteger(1500));
  EXPECT_FLOAT_EQ(host->Interval(), 6.0f);
  TapButton(*screens->Canvas()->CloseButton());
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  harness->Step(1);
  EXPECT_NE(Platform::Prefs::GetString("r1-host-pace").find("\"_currentLevel\":1"), std::string::npos)
      << Platform::Prefs::GetString("r1-host-pace");
}

}  // namespace

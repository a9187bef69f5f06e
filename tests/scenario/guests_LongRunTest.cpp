// Two hundred guests served in a row on a seeded run of the fully bought first restaurant, seated by
// taps as a player would. Every frame: the table's dish list and its storage mirror what rides the belt,
// no chair is bound to two guests (nor a guest to two chairs), and the wallet never falls.
#include <algorithm>

#include "GuestScenario.h"
#include "view/TableStripMovement.h"

namespace {

using GuestScenario::Fixture;
using Platform::BigInteger;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;

class GuestLongRun : public Fixture {
protected:
  static std::vector<std::string> EveryZone() {
    std::vector<std::string> zones = {"r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east"};
    zones.insert(zones.end(), GuestScenario::ChairZones.begin(), GuestScenario::ChairZones.end());
    zones.insert(zones.end(), GuestScenario::SlotZones.begin(), GuestScenario::SlotZones.end());
    return zones;
  }

  // What rides the active belt is the table's dish list, and the storage holds the same item IDs (in its
  // own order: a removal takes the first equal ID out).
  static void ExpectTableMirrorsBelt(long frame) {
    VelmoraPresenter::TablePresenter& table = ActiveTable();
    const auto& dishes = table.FoodPresenters();
    const auto& ids = table.Foods();
    ASSERT_EQ(dishes.size(), ids.size()) << "frame " << frame;
    auto* strip = table.GetComponentInChildren<VelmoraView::TableStripMovement>(true);
    ASSERT_NE(strip, nullptr);
    std::size_t bound = 0;
    for (const auto& slot : strip->Items()) bound += slot.IsFree() ? 0 : 1;
    ASSERT_EQ(bound, dishes.size()) << "frame " << frame;
    std::vector<std::string> riding;
    for (std::size_t i = 0; i < dishes.size(); ++i) {
      ASSERT_TRUE(dishes[i].IsLive()) << "frame " << frame;
      riding.push_back(dishes[i]->GUID());
      bool onSlot = false;
      for (const auto& slot : strip->Items()) onSlot = onSlot || slot.Binded() == &dishes[i]->transform();
      ASSERT_TRUE(onSlot) << "frame " << frame;
    }
    std::vector<std::string> stored(ids.begin(), ids.end());
    std::sort(riding.begin(), riding.end());
    std::sort(stored.begin(), stored.end());
    ASSERT_EQ(riding, stored) << "frame " << frame;
  }

  // A chair is bound exactly while its eating flow has a guest, and no guest has two chairs.
  static void ExpectOneGuestPerChair(long frame) {
    std::vector<GuestPresenter*> seated;
    for (ChairPresenter* chair : Chairs()) {
      GuestPresenter* guest = Mediator(*chair).Guest();
      ASSERT_EQ(chair->IsBinded(), guest != nullptr) << chair->GUID() << " frame " << frame;
      if (!guest) continue;
      ASSERT_EQ(std::count(seated.begin(), seated.end(), guest), 0) << "frame " << frame;
      seated.push_back(guest);
    }
  }

  // The bot: seats the longest-waiting guest at rest on a free chair it may use.
  bool SeatSomeone() {
    for (GuestPresenter* guest : Guests()) {
      if (!guest->IsWaiting() || !AtRest(*guest)) continue;
      for (ChairPresenter* chair : Chairs()) {
        if (chair->IsBinded()) continue;
        const auto& group = guest->RequiredChairs();
        if (group && std::find(group->begin(), group->end(), chair->GUID()) == group->end()) continue;
        Tap(guest->gameObject());
        Tap(chair->gameObject());
        return true;
      }
    }
    return false;
  }
};

TEST_F(GuestLongRun, TwoHundredGuestsServedKeepBeltChairsAndWalletConsistent) {
  StartWithBought(EveryZone(), 99);
  harness->Step(2);
  ASSERT_EQ(Chairs().size(), 6u);
  ASSERT_EQ(Slots().size(), 5u);
  ASSERT_FLOAT_EQ(Progress().ChairProgress(), 1.0f);

  int served = 0;
  std::vector<Platform::Ref<GuestPresenter>> seen;
  std::vector<Platform::Connection> endings;
  BigInteger wallet = Wallet().Model().Value();
  const BigInteger start = wallet;
  long frame = 0;
  const double end = Platform::Time::timeAsDouble() + 4000.0;
  while (served < 200 && Platform::Time::timeAsDouble() < end) {
    harness->Step(1);
    ++frame;
    ExpectTableMirrorsBelt(frame);
    ExpectOneGuestPerChair(frame);
    if (HasFatalFailure()) return;
    const BigInteger now = Wallet().Model().Value();
    ASSERT_GE(now, wallet) << "frame " << frame;
    wallet = now;
    if (frame % 10 != 0) continue;
    for (GuestPresenter* guest : Guests()) {
      bool known = false;
      for (const auto& ref : seen) known = known || ref.Get() == guest;
      if (known) continue;
      seen.emplace_back(guest);
      endings.push_back(guest->EndEating().Connect([&served](GuestPresenter&) { ++served; }));
    }
    std::erase_if(seen, [](const Platform::Ref<GuestPresenter>& ref) { return !ref; });
    SeatSomeone();
  }
  EXPECT_GE(served, 200);
  EXPECT_GT(Wallet().Model().Value(), start);
  EXPECT_GT(Factory().SpawnedCount(), 200);
}

}  // namespace

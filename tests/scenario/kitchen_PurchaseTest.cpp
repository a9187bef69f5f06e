// Buying zones by tapping them: an affordable zone is bought with a burst and what stands behind it
// appears; an unaffordable one gives the no-money feedback and changes nothing.
#include <string>

#include "KitchenScenario.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "services/CrossAnimation.h"
#include "services/CrossCanvas.h"

namespace {

using KitchenScenario::Fixture;
using Platform::BigInteger;
using Platform::Prefs;

// Taps zones in the world and checks each result in the places it reaches: the zone, the wallet
// and its label, the store, the chefs and the table. Completing one group of zones shows the next,
// and buying both table zones moves the dishes to a larger table. A new wallet holds 30 coins and
// the ramen chef costs 50, so the tests add coins, or leave them out, to land on either side of
// the price.
class KitchenPurchase : public Fixture {
protected:
  // The sink set by one test writes to a vector local to that test, which is gone by now. It is
  // cleared before the base teardown, where a logged line would reach the dead vector, and this
  // runs even when an ASSERT ends the test early.
  void TearDown() override {
    Platform::Log::SetSink(nullptr);
    Fixture::TearDown();
  }
  static int BurstsUnder(const Platform::GameObject& object) {
    std::vector<Platform::ParticleSystem*> bursts;
    object.GetComponentsInChildren<Platform::ParticleSystem>(bursts);
    return static_cast<int>(bursts.size());
  }
};

TEST_F(KitchenPurchase, TappingAnAffordableZoneBuysItWithABurstAndTheChefAppears) {
  harness->Step(1);
  Wallet().Model().Add(BigInteger(100));
  auto& zone = Zone("r1-zone-chef-ramen");
  ASSERT_TRUE(zone.gameObject().ActiveInHierarchy());
  EXPECT_FALSE(Zone("r1-zone-table-west").gameObject().ActiveInHierarchy()) << "the table zones come with the next group";

  harness->TapWorld(zone.gameObject());

  EXPECT_TRUE(zone.IsUnlocked());
  ASSERT_NE(Chef("ramen"), nullptr);
  // 30 + 100 - 50 = 80, and the label and the store have to agree at once, without a further step.
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(80));
  EXPECT_EQ(WalletText(), "80");
  EXPECT_EQ(Prefs::GetString(KitchenScenario::WalletKey), "80");
  EXPECT_EQ(Prefs::GetString("r1-zone-chef-ramen"), "0");
  EXPECT_EQ(zone.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 1);
  EXPECT_EQ(BurstsUnder(zone.gameObject()), 1);
  EXPECT_FALSE(zone.GetComponent<VelmoraBuyZone::BuyZoneView>()->SignShown());
  // The new chef cooks too.
  ASSERT_TRUE(StepUntil([&] {
    for (const std::string& id : ActiveTable().Foods()) if (id == "r1-shoyu") return true;
    return false;
  }, 8.0f));

  // Its group is complete: the table zones appear. Buying both switches to the larger table and the
  // dishes move over.
  ASSERT_TRUE(Zone("r1-zone-table-west").gameObject().ActiveInHierarchy());
  Wallet().Model().Add(BigInteger(300));
  harness->TapWorld(Zone("r1-zone-table-west").gameObject());
  EXPECT_EQ(Table().CurrentPart(), 0) << "one of two necessary zones";
  // Counted before the second purchase, because that one switches tables.
  const std::size_t dishes = ActiveTable().Foods().size();
  ASSERT_GT(dishes, 0u);
  // Kept by pointer, since ActiveTable() gives the larger table after the switch.
  VelmoraPresenter::TablePresenter* small = &ActiveTable();
  harness->TapWorld(Zone("r1-zone-table-east").gameObject());
  EXPECT_EQ(Table().CurrentPart(), 1);
  EXPECT_EQ(ActiveTable().Capacity(), 40);
  // At least as many and not exactly as many: the chefs go on cooking, so a new dish may join.
  EXPECT_GE(ActiveTable().Foods().size(), dishes);
  // The dishes are moved and not copied, so the old table has to end up empty as well as hidden.
  EXPECT_TRUE(small->Foods().empty());
  EXPECT_FALSE(small->gameObject().ActiveSelf());
  // 80 + 300 = 380 before the two table zones, which cost 240 together.
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(140));
}

TEST_F(KitchenPurchase, AnUnaffordableZoneGivesTheNoMoneyFeedbackAndChangesNothing) {
  harness->Step(1);
  std::vector<std::string> lines;
  Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& zone = Zone("r1-zone-chef-ramen");
  // The zone's place on the screen, to compare with where the cross is drawn.
  const Platform::Vector2 tap = harness->ScreenPointOf(zone.gameObject());

  harness->TapWorld(zone.gameObject());

  EXPECT_FALSE(zone.IsUnlocked());
  EXPECT_EQ(Chef("ramen"), nullptr);
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(30));
  EXPECT_FALSE(Prefs::HasKey("r1-zone-chef-ramen"));
  // The starting 30 coins are not stored until the wallet changes, so a missing key shows the
  // refusal did not touch it.
  EXPECT_FALSE(Prefs::HasKey(KitchenScenario::WalletKey));
  EXPECT_EQ(BurstsUnder(zone.gameObject()), 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Buy error!\tCan't pay"), lines.end());

  // The cross at the tap.
  auto* crosses = VelmoraPresenter::CrossCanvas::Instance();
  ASSERT_NE(crosses, nullptr);
  std::vector<VelmoraPresenter::CrossAnimation*> shown;
  crosses->GetComponentsInChildren<VelmoraPresenter::CrossAnimation>(shown);
  ASSERT_EQ(shown.size(), 1u);
  auto* rect = shown[0]->GetComponent<Platform::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_LT(glm::distance(rect->canvasPivot(), tap), 2.0f);

  // The wallet flashes red and punches.
  const Platform::Text& label = *Platform::FindObjectOfType<VelmoraCurrency::CurrencyView>()->Label();
  // White has all channels at 1; on the way to red the red one stays high while green falls.
  EXPECT_GT(label.color().r, 0.9f);
  EXPECT_LT(label.color().g, 0.9f) << "turning red";
  EXPECT_TRUE(Platform::Tween::IsTweening(Wallet().transform()));
  harness->Step(30);
  EXPECT_EQ(label.color(), Platform::Color(1.0f)) << "back to white";
}

TEST_F(KitchenPurchase, TheMaskFollowsWhetherTheWalletCoversThePrice) {
  harness->Step(1);
  auto* view = Zone("r1-zone-chef-ramen").GetComponent<VelmoraBuyZone::BuyZoneView>();
  EXPECT_TRUE(view->MaskShown()) << "30 of 50";
  // No step follows the change: the mask answers the wallet at once. The limit is inclusive, so 49
  // is too little and exactly 50 is enough.
  Wallet().Model().Add(BigInteger(19));
  EXPECT_TRUE(view->MaskShown()) << "49 of 50";
  Wallet().Model().Add(BigInteger(1));
  EXPECT_FALSE(view->MaskShown()) << "50 of 50";
  EXPECT_EQ(view->Label()->text(), "50");
  Wallet().Model().Spend(BigInteger(1));
  EXPECT_TRUE(view->MaskShown());
}

TEST_F(KitchenPurchase, ATapOnABoughtZoneDoesNothing) {
  harness->Step(1);
  Wallet().Model().Add(BigInteger(100));
  // This zone is open from the start. With 130 coins a second purchase could be paid for, so an
  // unchanged wallet shows the tap was ignored and not refused for lack of money.
  harness->TapWorld(Zone("r1-zone-chef-sushi").gameObject());
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(130));
  EXPECT_EQ(All<VelmoraPresenter::ChefPresenter>().size(), 1u);
}

}  // namespace

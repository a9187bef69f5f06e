// Quitting and building the same level again from the same store restores every purchase without
// bursts: the zones, the table part reached, the recipe and cooking-time levels and the wallet.
#include "KitchenScenario.h"
#include "currency/BigIntegerExtention.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using KitchenScenario::Fixture;
using Platform::BigInteger;

// Plays a level, restarts it over the same store and compares what comes back. The first test buys
// zones, upgrades recipes and cooking times and spends some money before the restart, then reads
// each result from the rebuilt objects. The second restarts an untouched game as the baseline.
class KitchenRestore : public Fixture {};

TEST_F(KitchenRestore, EveryPurchaseComesBackWithoutBursts) {
  harness->Step(1);
  Wallet().Model().Add(BigInteger(1000));
  harness->TapWorld(Zone("r1-zone-chef-ramen").gameObject());
  harness->TapWorld(Zone("r1-zone-table-west").gameObject());
  harness->TapWorld(Zone("r1-zone-table-east").gameObject());
  ASSERT_EQ(Table().CurrentPart(), 1);
  // Valid only until RestartGame rebuilds the level, so the checks after it look the chef up
  // again.
  VelmoraPresenter::ChefPresenter& sushi = *Chef("sushi");
  sushi.Upgrade("r1-maki");
  sushi.Unlock("r1-nigiri");
  sushi.CookingTime().Upgrade();
  Chef("ramen")->CookingTime().Upgrade();
  Chef("ramen")->CookingTime().Upgrade();
  Wallet().Model().Spend(BigInteger(7));
  const BigInteger wallet = Wallet().Model().Value();
  // The frame loop commits store changes, so these frames come between the last spend and the
  // restart.
  harness->Step(2);

  RestartGame();
  harness->Step(3);

  EXPECT_EQ(Wallet().Model().Value(), wallet);
  EXPECT_EQ(WalletText(), VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(wallet));
  for (const char* guid : {"r1-zone-chef-sushi", "r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east"}) {
    auto& zone = Zone(guid);
    EXPECT_TRUE(zone.IsUnlocked()) << guid;
    EXPECT_EQ(zone.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 0) << guid;
  }
  // Passing true includes inactive objects, so a hidden burst fails the check too.
  std::vector<Platform::ParticleSystem*> bursts;
  Platform::FindObjectsOfType<Platform::ParticleSystem>(bursts, true);
  for (auto* burst : bursts) EXPECT_NE(burst->gameObject().Name(), "BuyBurst");
  // Fatal checks, because the lines below dereference both chefs.
  ASSERT_NE(Chef("sushi"), nullptr);
  ASSERT_NE(Chef("ramen"), nullptr);
  EXPECT_EQ(Table().CurrentPart(), 1);
  EXPECT_EQ(ActiveTable().Capacity(), 40);
  EXPECT_EQ(All<VelmoraPresenter::TablePresenter>(false).size(), 1u) << "only the larger table is shown";

  const auto& recipes = Chef("sushi")->Recipes().AllItems();
  ASSERT_EQ(recipes.size(), 3u);
  // Levels count from 0: one upgrade of the maki gives 1, just as ramen's two cooking-time
  // upgrades give 2 below.
  EXPECT_EQ(recipes[0]->UpgradableCost().CurrentLevel(), 1);
  EXPECT_EQ(recipes[0]->UpgradableCost().Value(), BigInteger(8));
  EXPECT_TRUE(recipes[1]->IsUnlocked());
  EXPECT_FALSE(recipes[2]->IsUnlocked());
  EXPECT_EQ(Chef("sushi")->CookingTime().Time()->CurrentLevel(), 1);
  EXPECT_FLOAT_EQ(Chef("sushi")->CookingTime().Time()->Value(), 3.5f);
  EXPECT_EQ(Chef("ramen")->CookingTime().Time()->CurrentLevel(), 2);
  // Reads the running timer, not the stored level, so a countdown begun before the level was
  // restored would show a different total.
  EXPECT_FLOAT_EQ(Chef("ramen")->CookingTimer().TotalTime(), 4.2f) << "the first countdown uses the restored time";
}

TEST_F(KitchenRestore, AGameWithoutPurchasesRestoresOnlyTheAlwaysOpenChef) {
  harness->Step(2);
  RestartGame();
  harness->Step(2);
  // 30 is the balance a new game starts with.
  EXPECT_EQ(Wallet().Model().Value(), BigInteger(30));
  EXPECT_EQ(All<VelmoraPresenter::ChefPresenter>().size(), 1u);
  EXPECT_FALSE(Zone("r1-zone-chef-ramen").IsUnlocked());
  EXPECT_EQ(Table().CurrentPart(), 0);
}

}  // namespace

/*
 * Buys, saves and reloads buy zones over an in-memory preference store and checks what each step
 * leaves in the wallet, the zone and the store. The fixture opens the store for each test, hands
 * out wallets that persist nothing and collects the unlock events of its zones in one list. A
 * purchase goes from a pay source through Buy, which unlocks the zone and reports false; loading a
 * stored price of zero unlocks it and reports true. Constructing a zone reads nothing back, so
 * Load has to follow before an earlier purchase shows.
 */
#include "buyzone/BuyZone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buyzone/CurrencyPaySource.h"
#include "buyzone/FreePaySource.h"
#include "buyzone/PaySourceException.h"
#include "buyzone/ZoneStore.h"
#include "currency/Currency.h"
#include "platform/core/Exceptions.h"
#include "platform/store/Prefs.h"

using Platform::BigInteger;
using VelmoraBuyZone::BuyZone;
using VelmoraBuyZone::FreePaySource;
using VelmoraBuyZone::PaySourceException;
using VelmoraPresenter::CurrencyPaySource;

namespace {

// Drops what is saved and answers each load with "0", so a balance in these tests comes from Add
// alone and leaves no key in Prefs.
class NoWallet : public VelmoraCurrency::ICurrencySaveLoadHandler {
public:
  void Save(const std::string&, const std::string&) override {}
  std::string Load(const std::string&) override { return "0"; }
};

class BuyZoneTest : public ::testing::Test {
protected:
  void SetUp() override { Platform::Prefs::OpenInMemory(); }
  void TearDown() override { Platform::Prefs::Close(); }

  std::shared_ptr<VelmoraCurrency::Currency> WalletWith(const BigInteger& coins) {
    auto wallet = std::make_shared<VelmoraCurrency::Currency>("coins", std::make_shared<NoWallet>());
    // Add refuses zero and below with an exception, so a wallet asked for with 0 coins is left as
    // constructed.
    if (coins > BigInteger(0)) wallet->Add(coins);
    return wallet;
  }
  std::unique_ptr<BuyZone> Zone(const BigInteger& cost, const std::string& id = "zone-1") {
    auto zone = std::make_unique<BuyZone>(cost, id, store);
    // Subscribed before the test can call Buy or Load, so no unlock is missed. All zones of a test
    // append to the same list.
    zone->Unlocked().Subscribe([this](bool onLoad) { events.push_back(onLoad); });
    return zone;
  }

  std::shared_ptr<VelmoraBuyZone::ZoneStore> store = std::make_shared<VelmoraBuyZone::ZoneStore>();
  std::vector<bool> events;
};

TEST_F(BuyZoneTest, PriceMustBePositive) {
  for (const BigInteger& bad : {BigInteger(0), BigInteger(-3)}) {
    try {
      BuyZone zone(bad, "z", store);
      FAIL();
    } catch (const Platform::InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), "cost should be greater then zero");
    }
  }
}

TEST_F(BuyZoneTest, BuyingWithExactlyThePriceEmptiesTheWallet) {
  auto wallet = WalletWith(BigInteger(250));
  int walletChanges = 0;
  // Subscribed after WalletWith has added the 250 coins, so the one change counted below is the
  // payment.
  wallet->ValueChanged().Subscribe([&] { ++walletChanges; });
  CurrencyPaySource pay(wallet);
  auto zone = Zone(BigInteger(250));
  EXPECT_FALSE(zone->IsUnlocked());
  zone->Buy(pay);
  EXPECT_TRUE(zone->IsUnlocked());
  EXPECT_EQ(zone->Cost(), BigInteger(0));
  EXPECT_EQ(wallet->Value(), BigInteger(0));
  EXPECT_EQ(walletChanges, 1);
  EXPECT_EQ(events, std::vector<bool>{false});
  try {
    // The wallet is empty by now, yet the message is not "Can't pay": an unlocked zone refuses
    // before the funds matter.
    zone->Buy(pay);
    FAIL();
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Buy zone already unlocked");
  }
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(BuyZoneTest, OneCoinShortCannotPayAndNothingMoves) {
  auto wallet = WalletWith(BigInteger(249));
  CurrencyPaySource pay(wallet);
  auto zone = Zone(BigInteger(250));
  try {
    zone->Buy(pay);
    FAIL();
  } catch (const PaySourceException& error) {
    EXPECT_STREQ(error.what(), "Can't pay");
  }
  EXPECT_EQ(wallet->Value(), BigInteger(249));
  EXPECT_FALSE(zone->IsUnlocked());
  EXPECT_EQ(zone->Cost(), BigInteger(250));
  EXPECT_TRUE(events.empty());
}

TEST_F(BuyZoneTest, FreeSourcePaysAnyPriceAndTakesNothing) {
  auto wallet = WalletWith(BigInteger(5));
  FreePaySource free;
  auto zone = Zone(BigInteger::Parse("1000000000000000000000000000"));
  zone->Buy(free);
  EXPECT_TRUE(zone->IsUnlocked());
  EXPECT_EQ(wallet->Value(), BigInteger(5));
}

TEST_F(BuyZoneTest, ABoughtZoneUnlocksOnLoadAtTheNextStart) {
  const BigInteger price = BigInteger::Parse("36893488147419103232");  // 2^65
  {
    // The first wallet and zone die with this block, so the second zone can learn of the purchase
    // only through the store.
    auto wallet = WalletWith(price);
    CurrencyPaySource pay(wallet);
    auto zone = Zone(price);
    zone->Buy(pay);
    zone->Save();
  }
  // The store keeps the remaining price, and 0 is how a bought zone is recorded.
  EXPECT_EQ(Platform::Prefs::GetString("zone-1"), "0");
  events.clear();
  auto again = Zone(price);
  EXPECT_FALSE(again->IsUnlocked());
  again->Load();
  EXPECT_TRUE(again->IsUnlocked());
  EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(BuyZoneTest, LoadWithoutAStoredPriceKeepsTheDesignerPriceSilently) {
  // This is 2^128, so neither the price nor its text fits a machine integer.
  const BigInteger price = BigInteger::Parse("340282366920938463463374607431768211456");
  auto zone = Zone(price, "never-bought");
  zone->Load();
  EXPECT_EQ(zone->Cost(), price);
  EXPECT_TRUE(events.empty());
  // A stored remaining price other than 0 is restored, above 64 bits too.
  store->Save("partly", price + BigInteger(1));
  EXPECT_EQ(Platform::Prefs::GetString("partly"), "340282366920938463463374607431768211457");
  // The stored 2^128 + 1 must replace the constructor's 7. Coins are still owed, so no unlock is
  // raised.
  auto partly = Zone(BigInteger(7), "partly");
  partly->Load();
  EXPECT_EQ(partly->Cost(), price + BigInteger(1));
  EXPECT_TRUE(events.empty());
}

TEST_F(BuyZoneTest, ADamagedStoredPriceIsMovedAsideAndTheZoneStaysAtItsDesignerPrice) {
  // This is no plain decimal. Load keeps the price of 3, and the text moves to the key with
  // ".damaged" added, which preserves it and frees the original key.
  Platform::Prefs::SetString("broken", "12 coins");
  auto zone = Zone(BigInteger(3), "broken");
  zone->Load();
  EXPECT_EQ(zone->Cost(), BigInteger(3));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(Platform::Prefs::HasKey("broken"));
  EXPECT_EQ(Platform::Prefs::GetString("broken.damaged"), "12 coins");
}

TEST(PaySources, NeedTheirWalletAndZonesTheirStore) {
  EXPECT_THROW(CurrencyPaySource(nullptr), Platform::NullReferenceException);
  EXPECT_THROW(BuyZone(BigInteger(1), "z", nullptr), Platform::NullReferenceException);
}

}  // namespace

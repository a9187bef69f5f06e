/*
 * Checks a wallet's arithmetic, its refusals and its persistence, first over a map and then over
 * WalletStore and Prefs. Add and Spend change the balance in memory and raise ValueChanged; the
 * handler sees nothing until Save, and Load takes the stored text without raising. WalletStore in
 * turn only marks Prefs as changed, so a balance survives a restart once Prefs is closed and
 * opened again.
 */
#include "currency/Currency.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "currency/WalletStore.h"
#include "platform/core/Exceptions.h"
#include "platform/store/Prefs.h"

using Platform::BigInteger;
using VelmoraCurrency::Currency;

namespace {

// Answers "0" for an unknown id, as WalletStore does for a missing key. The map is public so that
// tests can read what was saved and plant text that a wallet must reject.
class MemoryWallet : public VelmoraCurrency::ICurrencySaveLoadHandler {
public:
  void Save(const std::string& id, const std::string& value) override { texts[id] = value; }
  std::string Load(const std::string& id) override {
    const auto found = texts.find(id);
    return found == texts.end() ? "0" : found->second;
  }
  std::map<std::string, std::string> texts;
};

// Only InvalidOperationException is turned into text; another exception type escapes and fails the
// test. The fallback text differs from each expected message, so a change that goes through is
// noticed too.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Platform::InvalidOperationException& error) {
    return error.what();
  }
  return "<no error>";
}

class CurrencyTest : public ::testing::Test {
protected:
  std::shared_ptr<MemoryWallet> store = std::make_shared<MemoryWallet>();
  // Declared after the store because members are initialised in order and the wallet takes the
  // store in its constructor.
  Currency wallet{"coins", store};
  int changes = 0;
  void SetUp() override {
    wallet.ValueChanged().Subscribe([this] { ++changes; });
  }
};

TEST_F(CurrencyTest, AddAndSpendChangeTheBalanceAndRaiseAfterwards) {
  BigInteger seen;
  // Reads the balance inside the callback: if the event were raised before the change, this would
  // see 0 instead of 50 after the first Add.
  wallet.ValueChanged().Subscribe([&] { seen = wallet.Value(); });
  wallet.Add(BigInteger(50));
  EXPECT_EQ(seen, BigInteger(50));
  wallet.Spend(BigInteger(20));
  EXPECT_EQ(seen, BigInteger(30));
  wallet.Spend(BigInteger(30));  // exactly the balance
  EXPECT_EQ(wallet.Value(), BigInteger(0));
  EXPECT_EQ(changes, 3);
}

TEST_F(CurrencyTest, RefusedChangesLeaveEverythingAlone) {
  wallet.Add(BigInteger(10));
  // The opening Add has already raised once; from here the count covers the refused calls alone.
  changes = 0;
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { wallet.Add(BigInteger(0)); }, "value must be greater then zero"},
      {[&] { wallet.Add(BigInteger(-5)); }, "value must be greater then zero"},
      {[&] { wallet.Spend(BigInteger(0)); }, "value must be greater then zero"},
      {[&] { wallet.Spend(BigInteger(-1)); }, "value must be greater then zero"},
      {[&] { wallet.Spend(BigInteger(11)); }, "insufficient funds"},
  };
  for (const auto& [call, message] : cases) EXPECT_EQ(MessageOf(call), message);
  EXPECT_EQ(wallet.Value(), BigInteger(10));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(store->texts.empty());
}

TEST_F(CurrencyTest, SavesPlainDecimalAndLoadsWithoutRaising) {
  const BigInteger big = BigInteger::Parse("3000000000000000000000000");
  wallet.Add(big);
  wallet.Save();
  EXPECT_EQ(store->texts.at("coins"), "3000000000000000000000000");
  Currency other("coins", store);
  int otherChanges = 0;
  other.ValueChanged().Subscribe([&] { ++otherChanges; });
  other.Load();
  EXPECT_EQ(other.Value(), big);
  EXPECT_EQ(otherChanges, 0);
  // The map hands the text back unchecked, so the exception has to come out of the wallet's own
  // Load.
  store->texts["coins"] = "1.5k";  // the store holds plain decimals only
  EXPECT_THROW(other.Load(), Platform::FormatException);
}

TEST(CurrencyStore, KeepsTheBalanceUnderItsKeyAndDoesNotFlush) {
  Platform::Prefs::OpenInMemory();
  VelmoraCurrency::WalletStore handler;
  EXPECT_EQ(handler.Load("coins"), "0");
  auto shared = std::make_shared<VelmoraCurrency::WalletStore>();
  Currency wallet("coins", shared);
  wallet.Load();
  // This is 2^64 + 5, just past what an unsigned 64-bit integer holds.
  wallet.Add(BigInteger::Parse("18446744073709551621"));
  wallet.Save();
  EXPECT_EQ(Platform::Prefs::GetString("coins"), "18446744073709551621");
  EXPECT_TRUE(Platform::Prefs::HasPendingChanges());
  Platform::Prefs::Close();
}

TEST(CurrencyStore, AnyBalanceItSavesIsTheBalanceOfTheNextStart) {
  // The process id keeps test runs at the same time out of each other's directory; the removal
  // below clears what an earlier process with the same id may have left.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmora-wallet-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const BigInteger rich = BigInteger::Pow10(1500) + BigInteger(7);  // far beyond any suffix a label shows
  auto handler = std::make_shared<VelmoraCurrency::WalletStore>();
  Platform::Prefs::Open(dir.string());
  {
    Currency wallet("coins", handler);
    wallet.Add(rich);
    wallet.Save();
  }
  // Save leaves the change pending, so the balance depends on this Close to reach the directory,
  // and the next Open has to read it from there.
  Platform::Prefs::Close();
  Platform::Prefs::Open(dir.string());
  Currency next("coins", handler);
  next.Load();
  EXPECT_EQ(next.Value(), rich);
  // This key would mean that the long number had been taken for damaged text and set aside.
  EXPECT_FALSE(Platform::Prefs::HasKey("coins.damaged"));
  Platform::Prefs::Close();
  std::filesystem::remove_all(dir);
}

TEST(CurrencyStore, AWalletNeedsAHandler) {
  EXPECT_THROW(Currency("coins", nullptr), Platform::NullReferenceException);
}

}  // namespace

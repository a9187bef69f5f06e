// Damaged entries in the store: every reader of a stored key of the game (wallet, buy zones, cooking
// times, recipes) meets garbage in turn. The game must go on: one log line naming the key, the
// damaged text kept under a side key, the entry back at its starting state, and later saves working.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buyzone/BuyZone.h"
#include "buyzone/FreePaySource.h"
#include "buyzone/ZoneStore.h"
#include "currency/Currency.h"
#include "currency/WalletStore.h"
#include "model/CookingTime.h"
#include "model/RecipeItem.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "presenter/RecordStore.h"
#include "services/StoreQuarantine.h"

using Platform::BigInteger;
using Platform::Prefs;
using VelmoraPresenter::StoreQuarantine;

namespace {

// One row is tried against each stored key in turn. The text does double duty: it is what goes
// into the store and what the side key must read back as, so the integer row has to come back as
// the text "17".
struct Garbage {
  const char* name;
  std::string text;
  bool asInteger = false;  // stored as an integer entry instead of text
};

// The same rows serve all readers, so a row can be a proper value for one of them and damage for
// another. The 5000 nines are a balance for the wallet but no record for a recipe; the accepts
// member of StoredKey sorts this out.
std::vector<Garbage> GarbageTable() {
  return {
      {"NotANumber", "twelve"},
      {"NumberWithSuffix", "1.5k"},
      {"Negative", "-40"},
      {"SpacesAroundDigits", " 12 "},
      {"BrokenJson", "{\"_values\":[4.0,3.5"},
      {"JsonArray", "[1,2,3]"},
      {"WrongShape", "{\"_values\":\"fast\",\"_currentLevel\":0,\"GUID\":\"x\"}"},
      {"LevelOutsideTable", "{\"_values\":[4.0,3.0],\"_currentLevel\":7,\"GUID\":\"x\"}"},
      {"UnknownRecord", "{\"coins\":12}"},
      {"LongText", std::string(1 << 20, 'x')},
      {"LongDigits", std::string(5000, '9')},
      {"ControlBytes", std::string("\x01\x02\n\r\t\xff", 6)},
      {"IntegerEntry", "17", true},
      // Well-formed records whose values no level file may hold.
      {"CookingTimeOfZero", R"({"_values":[0.0,3.0],"_currentLevel":0,"GUID":"x"})"},
      {"CookingTimeOfAges", R"({"_values":[1e30],"_currentLevel":0,"GUID":"x"})"},
      {"NoCookingTimes", R"({"_values":[],"_currentLevel":0,"GUID":"x"})"},
      {"DishPriceOfZero", R"({"_upgradableCost":{"_values":[0,5],"_currentLevel":0,"GUID":"soup_cost"},"_isUnlocked":true,"GUID":"soup"})"},
      {"NegativeDishPrice", R"({"_upgradableCost":{"_values":[10,-5],"_currentLevel":1,"GUID":"soup_cost"},"_isUnlocked":true,"GUID":"soup"})"},
      {"NoDishPrices", R"({"_upgradableCost":{"_values":[],"_currentLevel":0,"GUID":"soup_cost"},"_isUnlocked":true,"GUID":"soup"})"},
  };
}

// One stored key of the game with its reader. `Check` reads the entry into a fresh owner and says
// whether it came out at its starting state; `Use` then changes and saves it; `Used` reads it back.
struct StoredKey {
  const char* name;
  std::string key;
  // Whether this reader accepts the text as a value (so it is not damage for it).
  std::function<bool(const std::string& text)> accepts;
  // Runs twice per row: first on the damaged entry, then after a restart on a missing one. It must
  // not save, because the test checks in between that the key is gone.
  std::function<void()> loadAndExpectStart;
  // Loads before it changes anything, so the change builds on the starting state that the damaged
  // entry was reset to.
  std::function<void()> useAndSave;
  // Runs after a reopen and builds a new owner, so what it sees can have come from the store
  // alone.
  std::function<void()> loadAndExpectUsed;
};

// Differs on purpose from the lists in the garbage rows, such as [4.0,3.0]: a reader that kept the
// list of a rejected record would fail the comparison of the whole table. One upgrade goes from
// 4.0 to 3.5.
const std::vector<float> kTimes{4.0f, 3.5f, 3.0f};
const std::vector<BigInteger> kPrices{BigInteger(10), BigInteger(15), BigInteger(25)};

// Zones share the wallet's test for digits, so the choice of rows skipped for both keys rests on
// this one function.
bool IsDigits(const std::string& text) { return VelmoraCurrency::WalletStore::IsBalanceText(text); }

// The lambdas copy the shared pointers, which keeps the handlers alive after this function
// returns. Every lambda builds its own owner object, so state passes from one step to the next
// through the store and not through a surviving wallet, zone or recipe.
std::vector<StoredKey> GameKeys() {
  using VelmoraCurrency::Currency;
  // The three handlers are made before a store is open and are reused for all the stores of the
  // test, so a handler that remembered values from one store would spoil the next row.
  auto walletHandler = std::make_shared<VelmoraCurrency::WalletStore>();
  auto zoneHandler = std::make_shared<VelmoraBuyZone::ZoneStore>();
  auto recordHandler = std::make_shared<VelmoraPresenter::RecordStore>();
  return {
      {"Wallet", "coins", IsDigits,
       [=] {
         Currency wallet("coins", walletHandler);
         wallet.Load();
         EXPECT_EQ(wallet.Value(), BigInteger(0));
       },
       [=] {
         Currency wallet("coins", walletHandler);
         wallet.Load();
         // The starting balance is 0, so the later read must give exactly 35; digits salvaged from
         // the damaged text would show up in the sum.
         wallet.Add(BigInteger(35));
         wallet.Save();
       },
       [=] {
         Currency wallet("coins", walletHandler);
         wallet.Load();
         EXPECT_EQ(wallet.Value(), BigInteger(35));
       }},
      {"BuyZone", "zone-chair-1", IsDigits,
       [=] {
         VelmoraBuyZone::BuyZone zone(BigInteger(50), "zone-chair-1", zoneHandler);
         int unlocks = 0;
         // Subscribed before Load, since an unlock announced during loading would otherwise go
         // uncounted.
         zone.Unlocked().Subscribe([&](bool) { ++unlocks; });
         zone.Load();
         EXPECT_EQ(zone.Cost(), BigInteger(50));
         EXPECT_EQ(unlocks, 0);
       },
       [=] {
         VelmoraBuyZone::BuyZone zone(BigInteger(50), "zone-chair-1", zoneHandler);
         zone.Load();
         VelmoraBuyZone::FreePaySource free;
         // Brings the zone to its bought state without a wallet, so this key is tested apart from
         // the balance.
         zone.Buy(free);
         zone.Save();
       },
       [=] {
         VelmoraBuyZone::BuyZone zone(BigInteger(50), "zone-chair-1", zoneHandler);
         std::vector<bool> unlocks;
         zone.Unlocked().Subscribe([&](bool onLoad) { unlocks.push_back(onLoad); });
         zone.Load();
         EXPECT_TRUE(zone.IsUnlocked());
         // Exactly one announcement, flagged as coming from the load: a second one, or one flagged
         // as a fresh purchase, fails here.
         EXPECT_EQ(unlocks, std::vector<bool>{true});
       }},
      {"CookingTime", "chef-1-time", [](const std::string&) { return false; },
       [=] {
         VelmoraModel::CookingTime time("chef-1-time", recordHandler, kTimes);
         EXPECT_EQ(time.Time()->CurrentLevel(), 0);
         EXPECT_EQ(time.Time()->Values(), kTimes);
       },
       [=] {
         VelmoraModel::CookingTime time("chef-1-time", recordHandler, kTimes);
         // No save follows, unlike for the other keys. The next step expects level 1 after a
         // reopen, so Upgrade has to write the record itself.
         time.Upgrade();
       },
       [=] {
         VelmoraModel::CookingTime time("chef-1-time", recordHandler, kTimes);
         EXPECT_EQ(time.Time()->CurrentLevel(), 1);
         EXPECT_FLOAT_EQ(time.Time()->Value(), 3.5f);
       }},
      {"Recipe", "soup", [](const std::string&) { return false; },
       [=] {
         VelmoraModel::RecipeItem recipe("soup", kPrices);
         recipe.Load(*recordHandler);
         EXPECT_FALSE(recipe.IsUnlocked());
         EXPECT_EQ(recipe.UpgradableCost().CurrentLevel(), 0);
         EXPECT_EQ(recipe.UpgradableCost().Values(), kPrices);
       },
       [=] {
         VelmoraModel::RecipeItem recipe("soup", kPrices);
         recipe.Load(*recordHandler);
         recipe.Unlock();
         // From level 0 this moves the price from 10 to 15, the value expected after the restart
         // together with the unlocked flag.
         recipe.Upgrade();
         recipe.Save(*recordHandler);
       },
       [=] {
         VelmoraModel::RecipeItem recipe("soup", kPrices);
         recipe.Load(*recordHandler);
         EXPECT_TRUE(recipe.IsUnlocked());
         EXPECT_EQ(recipe.UpgradableCost().Value(), BigInteger(15));
       }},
  };
}

// Prefs is reached through static calls, so one store is open at a time and two of these objects
// must not overlap.
class TempStore {
public:
  TempStore() {
    // Shared by all instances in the process, so every store gets a new directory; the process id
    // in the name keeps test programs running side by side apart.
    static int counter = 0;
    _dir = std::filesystem::temp_directory_path() /
           ("velmora-damaged-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A process id can come round again, and files left by an earlier run would look like stored
    // entries.
    std::filesystem::remove_all(_dir);
    Prefs::Open(_dir.string());
  }
  ~TempStore() {
    // Closed first, so that the directory is not removed under an open store.
    Prefs::Close();
    std::filesystem::remove_all(_dir);
  }
  // A restart of the game: everything flushed, the file opened anew.
  void Reopen() {
    Prefs::Close();
    Prefs::Open(_dir.string());
  }

private:
  std::filesystem::path _dir;
};

// The sink is global and holds a pointer to this object. The destructor therefore clears it before
// the lines go away, and captures must not be nested: the end of the inner one would leave the
// outer one deaf.
class LogCapture {
public:
  LogCapture() {
    Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Platform::Log::SetSink(nullptr); }
  std::vector<std::string> lines;
};

// An integer row must hold text that std::stoi can read, or the test itself throws here.
void Store(const Garbage& garbage, const std::string& key) {
  if (garbage.asInteger)
    Prefs::SetInt(key, std::stoi(garbage.text));
  else
    Prefs::SetString(key, garbage.text);
}

TEST(DamagedStore, EveryKeyMeetsEveryGarbageAndTheGameGoesOn) {
  for (const StoredKey& stored : GameKeys()) {
    for (const Garbage& garbage : GarbageTable()) {
      if (stored.accepts(garbage.text)) continue;  // a value this reader takes is no damage
      SCOPED_TRACE(std::string(stored.name) + " / " + garbage.name);
      TempStore store;
      Store(garbage, stored.key);
      // Makes the reader meet the damage as it comes from the file, not from what Prefs still
      // holds in memory.
      store.Reopen();

      {
        LogCapture log;
        stored.loadAndExpectStart();
        // Fatal on failure, because the first line is read right after.
        ASSERT_EQ(log.lines.size(), 1u) << "one line per damaged entry";
        const std::string& line = log.lines[0];
        // The quotes are part of the search: "coins" with its closing quote does not match inside
        // "coins.damaged", so both names must really be in the line.
        EXPECT_NE(line.find("\"" + stored.key + "\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"" + stored.key + ".damaged\""), std::string::npos) << line;
        // The row of control bytes holds a line break, which would split the log entry if it were
        // quoted raw.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_LT(line.size(), 400u) << "the log quotes no damaged text at length";
      }
      // Loading alone has already taken the entry away; no save was needed for it.
      EXPECT_FALSE(Prefs::HasKey(stored.key));
      // Nothing is lost, across a restart too.
      store.Reopen();
      EXPECT_EQ(Prefs::GetString(stored.key + ".damaged"), garbage.text);
      EXPECT_FALSE(Prefs::HasKey(stored.key));

      // A second start finds nothing damaged and says nothing.
      {
        LogCapture log;
        stored.loadAndExpectStart();
        EXPECT_TRUE(log.lines.empty());
      }
      // Play goes on from the starting state and its saves hold.
      stored.useAndSave();
      store.Reopen();
      stored.loadAndExpectUsed();
      // Saving the new value must leave the kept text alone.
      EXPECT_EQ(Prefs::GetString(stored.key + ".damaged"), garbage.text);
    }
  }
}

TEST(DamagedStore, ValuesTheReadersTakeAreNotDamage) {
  struct Case {
    const char* what;
    std::string key;
    std::string text;
    // Only loads. The entry is compared with its original text afterwards, so a load that rewrote
    // "007" as "7" would fail although the value is right.
    std::function<void()> check;
  };
  // The cases capture these handlers and the long number by reference, so they have to live in the
  // same scope as the table.
  auto walletHandler = std::make_shared<VelmoraCurrency::WalletStore>();
  auto zoneHandler = std::make_shared<VelmoraBuyZone::ZoneStore>();
  auto recordHandler = std::make_shared<VelmoraPresenter::RecordStore>();
  const std::string huge(5000, '9');
  const std::vector<Case> cases = {
      {"a balance of thousands of digits", "coins", huge,
       [&] {
         VelmoraCurrency::Currency wallet("coins", walletHandler);
         wallet.Load();
         EXPECT_EQ(wallet.Value().ToString(), huge);
       }},
      {"a balance with leading zeros", "coins", "007",
       [&] {
         VelmoraCurrency::Currency wallet("coins", walletHandler);
         wallet.Load();
         EXPECT_EQ(wallet.Value(), BigInteger(7));
       }},
      {"a zone's partly paid price", "zone", "12",
       [&] {
         VelmoraBuyZone::BuyZone zone(BigInteger(50), "zone", zoneHandler);
         zone.Load();
         // The stored number is the price still to pay, and it replaces the 50 given to the
         // constructor.
         EXPECT_EQ(zone.Cost(), BigInteger(12));
       }},
      {"a record with members in another order and one unknown", "t1",
       "{\"extra\":[1],\"_currentLevel\":1,\"GUID\":\"other\",\"_values\":[9.0,8.0]}",
       [&] {
         VelmoraModel::CookingTime time("t1", recordHandler, kTimes);
         // Level 1 picks the second entry of the record's own list, 8.0, and not 3.5 from the
         // defaults. The GUID in the record differs from the key and is no reason to reject it.
         EXPECT_FLOAT_EQ(time.Time()->Value(), 8.0f);
       }},
      {"an empty record text, which means no record", "t1", "",
       [&] {
         VelmoraModel::CookingTime time("t1", recordHandler, kTimes);
         EXPECT_EQ(time.Time()->CurrentLevel(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempStore store;
    Prefs::SetString(c.key, c.text);
    LogCapture log;
    c.check();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Prefs::GetString(c.key), c.text);
    EXPECT_FALSE(Prefs::HasKey(c.key + ".damaged"));
  }
}

// Side keys count up for each new text. "first" goes to coins.damaged, "second" to
// coins.damaged.2, the repeated "first" finds its copy and takes no new key, and "third" goes to
// coins.damaged.3.
TEST(DamagedStore, ALaterDamageNeverOverwritesAnEarlierOne) {
  TempStore store;
  auto walletHandler = std::make_shared<VelmoraCurrency::WalletStore>();
  LogCapture log;
  const std::vector<std::string> damages{"first", "second", "first", "third"};
  for (const std::string& text : damages) {
    Prefs::SetString("coins", text);
    EXPECT_EQ(walletHandler->Load("coins"), "0");
  }
  store.Reopen();
  EXPECT_EQ(Prefs::GetString("coins.damaged"), "first");
  EXPECT_EQ(Prefs::GetString("coins.damaged.2"), "second");
  EXPECT_EQ(Prefs::GetString("coins.damaged.3"), "third");
  EXPECT_FALSE(Prefs::HasKey("coins.damaged.4"));
  // Four damages give four lines, though three texts are kept: the repeat is logged as well.
  ASSERT_EQ(log.lines.size(), damages.size());
  EXPECT_NE(log.lines[2].find("\"coins.damaged\""), std::string::npos) << "the same text again joins its twin";
}

// Read has three outcomes besides a value: a missing key gives an empty result in silence, a
// FormatException from the reader sets the text aside, and another kind of exception passes
// through with the entry untouched.
TEST(DamagedStore, ReadTakesAnyReaderOfTheMetaKeys) {
  TempStore store;
  const auto readList = [](const std::string& text) {
    // This exception type is how a reader says that the text is damaged.
    if (text.empty() || text.front() != '[') throw Platform::FormatException("not a list");
    return text.size();
  };
  LogCapture log;
  EXPECT_FALSE(StoreQuarantine::Read("LevelInventory", readList).has_value()) << "absent";
  Prefs::SetString("LevelInventory", "[\"Level_001\"]");
  // The reader returns the length of the text: two brackets, two quotes and nine characters of the
  // name make 13.
  EXPECT_EQ(StoreQuarantine::Read("LevelInventory", readList), std::optional<std::size_t>(13));
  EXPECT_TRUE(log.lines.empty());
  Prefs::SetString("LevelInventory", "{oops");
  EXPECT_FALSE(StoreQuarantine::Read("LevelInventory", readList).has_value());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(Prefs::GetString("LevelInventory.damaged"), "{oops");
  EXPECT_FALSE(Prefs::HasKey("LevelInventory"));
  // Errors that are not about the text still reach the caller.
  Prefs::SetString("LevelInventory", "[]");
  EXPECT_THROW(StoreQuarantine::Read("LevelInventory",
                                     [](const std::string&) -> int { throw Platform::InvalidOperationException("bug"); }),
               Platform::InvalidOperationException);
  // The failed read must not have moved a healthy entry aside.
  EXPECT_EQ(Prefs::GetString("LevelInventory"), "[]");
}

}  // namespace

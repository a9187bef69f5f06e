// The level database and the inventory of bought levels: what the files must hold, the stored text
// of the inventory, and the refusal of a second purchase of one level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "currency/BigIntegerExtention.h"
#include "currency/CurrencyPresenter.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelFileException.h"
#include "levels/LevelInventory.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonReader.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"

namespace {

using VelmoraLevels::LevelFileException;
using VelmoraLevels::LevelInventory;
using VelmoraLevels::Data::LevelsDataBase;

// The shipped database is checked together with the files it points to: each level's scene is
// resolved, read as text and passed through the standard builder's check, so a broken level file
// fails here as well as a broken entry.
TEST(LevelDataBase, TheGameShipsAtLeastThreeRestaurantsThatAllBuild) {
  VelmoraTest::Harness harness;
  auto database = LevelsDataBase::LoadDefault();
  ASSERT_GE(database->Data().size(), 3u);
  EXPECT_EQ(database->First().Price(), Platform::BigInteger(0));
  for (std::size_t i = 0; i < database->Data().size(); ++i) {
    const auto& level = database->Data()[i];
    SCOPED_TRACE(level.ID());
    EXPECT_FALSE(level.Name().empty());
    EXPECT_FALSE(level.Sprite().empty());
    // The first level has no predecessor, and i - 1 would wrap around on the unsigned index. A
    // strict rise from a first price of 0 also means that no later restaurant is free.
    if (i > 0) {
      EXPECT_GT(level.Price(), database->Data()[i - 1].Price()) << "each restaurant costs more than the one before";
    }
    const std::string path = level.GetSceneReference().ScenePath();
    std::ifstream in(VelmoraLevels::LevelLoader::Resolve(path));
    std::stringstream text;
    text << in.rdbuf();
    // Comparing with an empty list, not testing a flag, makes a failing run print the faults that
    // were found, under the level ID set by the trace.
    EXPECT_EQ(VelmoraLevels::LevelBuilder::Standard().Check(path, text.str()), std::vector<std::string>{});
  }
}

// Each case hands FromText one broken text and looks for the expected fault inside the message.
// Places are written as paths that count from zero, so /levels/1/id is the ID of the second level.
TEST(LevelDataBase, FaultsNameTheEntryAndWhatWasExpected) {
  struct Case {
    const char* what;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"no levels", R"({"levels": []})", "levels.json: /levels: expected a list of at least one level"},
      {"repeated ID",
       R"({"levels": [{"id": "a", "name": "A", "icon": "i", "price": "0", "scene": "content/levels/a.json"},
                      {"id": "a", "name": "B", "icon": "i", "price": "5", "scene": "content/levels/b.json"}]})",
       "levels.json: /levels/1/id: expected an ID not used by an earlier level, got \"a\""},
      {"price not in suffix form",
       R"({"levels": [{"id": "a", "name": "A", "icon": "i", "price": "lots", "scene": "content/levels/a.json"}]})",
       "levels.json: /levels/0/price: expected a price in the suffix form (0 or more)"},
      {"scene outside the content",
       R"({"levels": [{"id": "a", "name": "A", "icon": "i", "price": "0", "scene": "content/levels/../../etc/passwd.json"}]})",
       "levels.json: /levels/0/scene: expected a level path of the form content/levels/<name>.json"},
      {"not JSON", "{levels", "levels.json: expected JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // The first argument only names the source and returns at the head of each message; the text
      // itself comes from the second one.
      LevelsDataBase::FromText("levels.json", c.text);
      // A non-fatal failure lets the remaining cases run. An exception of another type is not
      // caught below and fails the whole test.
      ADD_FAILURE() << "accepted";
    } catch (const LevelFileException& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

TEST(LevelDataBase, ReadsLevelsInOrderWithSuffixPrices) {
  auto database = LevelsDataBase::FromText("levels.json", R"({"levels": [
      {"id": "one", "name": "One", "icon": "i1", "price": "0", "scene": "content/levels/one.json"},
      {"id": "two", "name": "Two", "icon": "i2", "price": "1.5k", "scene": "content/levels/two.json"}]})");
  ASSERT_EQ(database->Data().size(), 2u);
  EXPECT_EQ(database->Data()[1].ID(), "two");
  // The suffix multiplies the fraction before it becomes a whole number: 1.5k is 1500.
  EXPECT_EQ(database->Data()[1].Price(), Platform::BigInteger(1500));
  // Pointers are compared, so the result must be the very element held in Data(), not an equal
  // copy. An unknown scene gives null and does not throw.
  EXPECT_EQ(database->FindByScene("content/levels/two.json"), &database->Data()[1]);
  EXPECT_EQ(database->FindByScene("content/levels/three.json"), nullptr);
}

// While the first tutorial stage runs no guest comes, so no coin is earned: whatever a new player buys
// with the start coins must leave enough for the zone that stage asks for.
TEST(LevelDataBase, RestaurantOnesFirstTutorialZoneStaysAffordableWhateverElseIsBought) {
  // All combinations of other affordable zones are tried, because two cheap purchases can do
  // together what neither does alone. With 100 start coins, a target of 40 and others at 30 and
  // 35, buying both leaves 35 and would fail.
  VelmoraTest::Harness harness;
  std::ifstream in(VelmoraLevels::LevelLoader::Resolve("content/levels/restaurant1.json"));
  std::stringstream text;
  text << in.rdbuf();
  const Platform::JsonValue level = Platform::JsonReader::Parse(text.str());
  const std::string target = level.Member("tutorial").Member("stages").Items()[0].Member("condition").Member("zone").AsString();
  using Platform::BigInteger;
  const BigInteger start(VelmoraCurrency::CurrencyPresenter::StartCoins);
  // A price of -1 means not found: if no zone carries the target's guid, the check for a price
  // above 0 stops the test.
  BigInteger targetPrice(-1);
  std::vector<BigInteger> others;  // zones a new player sees and may buy instead
  for (const Platform::JsonValue& zone : level.Member("zones").Items()) {
    // The field is optional, so it is looked up before it is read; a zone without it counts as one
    // that has to be bought.
    const bool always = zone.Find("alwaysUnlocked") && zone.Member("alwaysUnlocked").AsBool();
    const BigInteger price = VelmoraCurrency::Utils::BigIntegerExtention::ToBigIntegerFromSuffixFormat(zone.Member("price").AsString());
    if (zone.Member("guid").AsString() == target) {
      targetPrice = price;
    } else if (!always && price <= start) {
      // A zone dearer than the start coins can never be among the purchases, and leaving it out
      // halves the number of sets to try.
      others.push_back(price);
    }
  }
  ASSERT_GT(targetPrice, BigInteger(0));
  ASSERT_LE(targetPrice, start);
  // Every set of other purchases the start coins cover leaves the target affordable.
  ASSERT_LT(others.size(), 20u);
  // Each bit of the mask stands for one zone in others. With three zones it runs from 0 to 7, and
  // mask 5 buys the first and the third. The limit of fewer than 20 zones keeps the shift in range
  // and the count at 524288 sets or less.
  for (unsigned mask = 0; mask < (1u << others.size()); ++mask) {
    BigInteger spent(0);
    for (std::size_t i = 0; i < others.size(); ++i) {
      if (mask & (1u << i)) spent = spent + others[i];
    }
    // A new player could not pay for this set, so it says nothing about the target.
    if (spent > start) continue;
    EXPECT_GE(start - spent, targetPrice) << "purchases worth " << spent.ToString() << " strand the tutorial";
  }
}

// GoogleTest builds a new fixture for each test, so each one gets its own harness. The load test
// relies on finding no stored list when it starts.
class Inventory : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
};

TEST_F(Inventory, SavesTheExactTextAndReadsItBackInOrder) {
  LevelInventory empty;
  empty.Save();
  EXPECT_EQ(Platform::Prefs::GetString(LevelInventory::SaveKey), R"({"_unlockedLevels":[]})");

  LevelInventory inventory;
  // The order 1, 3, 2 is deliberate: a list that was sorted on saving or loading would not match.
  inventory.Add("restaurant1");
  inventory.Add("restaurant3");
  inventory.Add("restaurant2");
  inventory.Save();
  EXPECT_EQ(Platform::Prefs::GetString(LevelInventory::SaveKey), R"({"_unlockedLevels":["restaurant1","restaurant3","restaurant2"]})");

  // A second object does the reading, so its list can only come from the stored text.
  LevelInventory read;
  read.Load();
  EXPECT_EQ(read.UnlockedLevels(), (std::vector<std::string>{"restaurant1", "restaurant3", "restaurant2"}));
  EXPECT_TRUE(read.Contains("restaurant3"));
  EXPECT_FALSE(read.Contains("Restaurant3")) << "ordinal comparison";
}

TEST_F(Inventory, LoadReplacesTheListAndKeepsItWithoutAStoredOne) {
  LevelInventory inventory;
  // This entry is never saved, so it lives in memory only. The first Load finds nothing stored and
  // keeps it; the second finds a list and drops it.
  inventory.Add("local");
  inventory.Load();
  EXPECT_EQ(inventory.Count(), 1) << "nothing stored: the list stays";
  Platform::Prefs::SetString(LevelInventory::SaveKey, R"({"_unlockedLevels":["stored"]})");
  inventory.Load();
  EXPECT_EQ(inventory.UnlockedLevels(), std::vector<std::string>{"stored"}) << "replaced, not merged";
}

TEST_F(Inventory, BuyingALevelTwiceIsRefusedAndKeepsOneCopy) {
  LevelInventory inventory;
  inventory.Add("restaurant2");
  try {
    inventory.Add("restaurant2");
    FAIL() << "a second add was accepted";
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Level restaurant2 already unlocked");
  }
  // The refused call must leave the list as it was, so the count is checked after the exception as
  // well.
  EXPECT_EQ(inventory.Count(), 1);
}

}  // namespace

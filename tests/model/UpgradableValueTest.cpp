/*
 * Tests a value that climbs through a table of levels and is stored as JSON text under its key.
 * Upgrade moves the level one entry on until the last; Save writes table, level and key, and Load
 * replaces table and level but never the key. MemorySaveLoad stands in for the storage and exposes
 * its texts, so tests can compare saved records exactly or plant their own. Loading is all or
 * nothing: a bad record throws and the object stays as it was.
 */
#include "model/UpgradableValue.h"

#include <gtest/gtest.h>

#include "MemorySaveLoad.h"
#include "model/RecipeItem.h"
#include "platform/core/Exceptions.h"

using Platform::BigInteger;
using VelmoraModel::RecipeItem;
using VelmoraModel::UpgradableValue;

namespace {

// Returns the error text, or a marker no real message equals when the call succeeds, so a missing
// throw shows up as a failed comparison.
template <class Call>
std::string InvalidOperationMessage(Call call) {
  try {
    call();
  } catch (const Platform::InvalidOperationException& error) {
    return error.what();
  }
  return "<no error>";
}

TEST(UpgradableValue, LevelsRiseToTheLastAndNoFurther) {
  struct Case {
    std::vector<float> table;
    int upgrades;  // successful upgrades before "Maximum level reached"
  };
  // A table of n values allows n - 1 upgrades, and an empty one allows none: three values go from
  // level 0 to 1 to 2 and then refuse.
  const Case cases[] = {{{}, 0}, {{4.0f}, 0}, {{4.0f, 3.5f, 3.0f}, 2}};
  for (const auto& c : cases) {
    UpgradableValue<float> value("t", c.table);
    for (int level = 0; level < c.upgrades; ++level) {
      EXPECT_FALSE(value.MaxLevelReached()) << level;
      value.Upgrade();
      EXPECT_EQ(value.CurrentLevel(), level + 1);
      EXPECT_EQ(value.Value(), c.table[static_cast<std::size_t>(level + 1)]);
    }
    EXPECT_TRUE(value.MaxLevelReached());
    EXPECT_EQ(InvalidOperationMessage([&] { value.Upgrade(); }), "Maximum level reached");
    // The refused upgrade must not have moved the level.
    EXPECT_EQ(value.CurrentLevel(), c.upgrades);
  }
}

TEST(UpgradableValue, ValueOfAnEmptyTableIsOutOfRange) {
  // Building and upgrading checks cope with an empty table; it is reading the value that throws.
  const UpgradableValue<BigInteger> value("empty", {});
  EXPECT_THROW(value.Value(), Platform::ArgumentOutOfRangeException);
}

TEST(UpgradableValue, StoredFormsMatchTheRecordFormatByteForByte) {
  MemorySaveLoad store;
  UpgradableValue<float> time("t1", {4.0f, 3.5f, 3.0f});
  time.Upgrade();
  time.Save(store);
  EXPECT_EQ(store.texts.at("t1"), R"({"_values":[4.0,3.5,3.0],"_currentLevel":1,"GUID":"t1"})");

  RecipeItem recipe("item7", {BigInteger(10), BigInteger(15), BigInteger(25)});
  recipe.Unlock();
  recipe.Upgrade();
  recipe.Upgrade();
  recipe.Save(store);
  // The price is a nested record whose key is the recipe's key plus "_cost". Big integers are
  // written as bare digits, without the ".0" that whole floats get.
  EXPECT_EQ(store.texts.at("item7"),
            R"({"_upgradableCost":{"_values":[10,15,25],"_currentLevel":2,"GUID":"item7_cost"},"_isUnlocked":true,"GUID":"item7"})");
  EXPECT_EQ(store.texts.count("item7_cost"), 0u);  // the price record lives only inside the recipe's
}

TEST(UpgradableValue, StoredTableAndLevelWinOverTheConstructorsAndTheKeyStays) {
  MemorySaveLoad store;
  // The fields come in another order, with an unknown one to skip and a whole number 3 to read as
  // a float.
  store.texts["t1"] = R"({"GUID":"somebody else","unknown":[1,{"a":2}],"_currentLevel":1,"_values":[3,2.5,2.0,1.0]})";
  // Stored level 1 would lie outside this one-value table, so it has to be measured against the
  // stored table.
  UpgradableValue<float> value("t1", {9.0f});
  value.Load(store);
  EXPECT_EQ(value.Values(), (std::vector<float>{3.0f, 2.5f, 2.0f, 1.0f}));
  EXPECT_EQ(value.CurrentLevel(), 1);
  EXPECT_EQ(value.Value(), 2.5f);
  EXPECT_EQ(value.GUID, "t1");
}

TEST(UpgradableValue, PricesBeyondSixtyFourBitsSurviveSaveAndLoad) {
  MemorySaveLoad store;
  // The final 1 is lost if the number passes through a double, and 2^64 is the first value too
  // large for an unsigned 64-bit integer, so both catch a detour through native types.
  const BigInteger huge = BigInteger::Parse("340282366920938463463374607431768211457");  // 2^128 + 1
  const BigInteger just = BigInteger::Parse("18446744073709551616");                     // 2^64
  UpgradableValue<BigInteger> saved("p", {just, huge});
  saved.Upgrade();
  saved.Save(store);
  EXPECT_EQ(store.texts.at("p"), R"({"_values":[18446744073709551616,340282366920938463463374607431768211457],"_currentLevel":1,"GUID":"p"})");
  UpgradableValue<BigInteger> loaded("p", {BigInteger(1)});
  loaded.Load(store);
  EXPECT_EQ(loaded.Value(), huge);
  EXPECT_EQ(loaded.Values()[0], just);
}

TEST(UpgradableValue, WholeFloatsAreWrittenWithPointZeroAndReadBack) {
  MemorySaveLoad store;
  // 0.1f is not exactly a tenth; the short text 0.1 is enough because it reads back as the same
  // float.
  UpgradableValue<float> saved("f", {3.0f, 0.1f});
  saved.Save(store);
  EXPECT_EQ(store.texts.at("f"), R"({"_values":[3.0,0.1],"_currentLevel":0,"GUID":"f"})");
  UpgradableValue<float> loaded("f", {});
  loaded.Load(store);
  EXPECT_EQ(loaded.Values(), (std::vector<float>{3.0f, 0.1f}));
}

TEST(UpgradableValue, NoStoredTextKeepsTheConstructorState) {
  MemorySaveLoad store;
  store.texts["t"] = "";
  UpgradableValue<float> value("t", {2.0f, 1.0f});
  value.Load(store);
  value.Load(store);  // "t" present but empty, "absent" missing: both leave the object alone
  UpgradableValue<float> other("absent", {5.0f});
  other.Load(store);
  EXPECT_EQ(value.Values(), (std::vector<float>{2.0f, 1.0f}));
  EXPECT_EQ(value.CurrentLevel(), 0);
  EXPECT_EQ(other.Value(), 5.0f);
}

TEST(UpgradableValue, AnUnreadableRecordThrowsAndChangesNothing) {
  const char* cases[] = {
      "not json",
      R"({"_values":[1.0,2.0]})",                             // no level
      R"({"_currentLevel":0})",                               // no table
      R"({"_values":[1.0,2.0],"_currentLevel":2})",           // level outside the table
      R"({"_values":[1.0,2.0],"_currentLevel":-1})",
      R"({"_values":[1.0,"two"],"_currentLevel":0})",
      R"({"_values":{},"_currentLevel":0})",
      R"([1,2])",
  };
  for (const char* text : cases) {
    MemorySaveLoad store;
    store.texts["t"] = text;
    UpgradableValue<float> value("t", {7.0f, 6.0f});
    // Starting from level 1 makes a partial load visible: a reset to 0 or a table taken before the
    // level was checked would both show below.
    value.Upgrade();
    EXPECT_THROW(value.Load(store), Platform::FormatException) << text;
    EXPECT_EQ(value.Values(), (std::vector<float>{7.0f, 6.0f})) << text;
    EXPECT_EQ(value.CurrentLevel(), 1) << text;
  }
}

TEST(UpgradableValue, AFractionalPriceIsRefused) {
  MemorySaveLoad store;
  store.texts["p"] = R"({"_values":[1.5],"_currentLevel":0,"GUID":"p"})";
  UpgradableValue<BigInteger> value("p", {BigInteger(3)});
  // The price is refused rather than rounded to 1 or 2.
  EXPECT_THROW(value.Load(store), Platform::FormatException);
  EXPECT_EQ(value.Value(), BigInteger(3));
}

}  // namespace

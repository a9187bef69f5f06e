// Model records through the store adapter into the real key-value store and back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/CookingTime.h"
#include "model/UpgradableValue.h"
#include "model/RecipeItem.h"
#include "model/Recipes.h"
#include "platform/store/Prefs.h"
#include "presenter/RecordStore.h"
#include "support/TempDir.h"

using Platform::BigInteger;
using Platform::Prefs;

namespace {

class RecordStoreTest : public ::testing::Test {
protected:
  void SetUp() override { Prefs::Open(dir); }
  void TearDown() override { Prefs::Close(); }
  // Closing and reopening the same directory imitates a program restart, so later reads show what
  // Save and Upgrade left in the store.
  void Reopen() {
    Prefs::Close();
    Prefs::Open(dir);
  }
  // Must stay declared above dir, whose initialiser reads temp.Path(). Members go in reverse order
  // after TearDown, so the store is closed before temp is destroyed.
  VelmoraTest::TempDir temp{"velmora-records"};
  std::string dir = temp.Path();
};

TEST_F(RecordStoreTest, SaveFlushesAtOnceAndAbsentKeysReadEmpty) {
  VelmoraPresenter::RecordStore handler;
  EXPECT_EQ(handler.Load("nothing"), "");
  handler.Save("k", "{}");
  EXPECT_FALSE(Prefs::HasPendingChanges());
  EXPECT_EQ(handler.Load("k"), "{}");
}

TEST_F(RecordStoreTest, RecipesAndCookingTimesComeBackAfterARestart) {
  // Thirty digits, far beyond a 64-bit integer, so the price survives only if no step narrows it
  // to a native number.
  const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
  {
    auto handler = std::make_shared<VelmoraPresenter::RecordStore>();
    auto book = VelmoraModel::Recipes::Create(handler, std::make_shared<VelmoraModel::RecipeItem>("soup", std::vector<BigInteger>{BigInteger(5)}),
                                              {std::make_shared<VelmoraModel::RecipeItem>("item7", std::vector<BigInteger>{BigInteger(10), huge})});
    book->Unlock("item7");
    book->Upgrade("item7");
    book->Save();
    VelmoraModel::CookingTime time("t1", handler, {4.0f, 3.5f, 3.0f});
    // Nothing calls Save on the cooking time, yet its record is expected at level 1 below: Upgrade
    // has to store it.
    time.Upgrade();
  }
  Reopen();
  EXPECT_EQ(Prefs::GetString("item7"),
            R"({"_upgradableCost":{"_values":[10,123456789012345678901234567890],"_currentLevel":1,"GUID":"item7_cost"},"_isUnlocked":true,"GUID":"item7"})");
  EXPECT_EQ(Prefs::GetString("t1"), R"({"_values":[4.0,3.5,3.0],"_currentLevel":1,"GUID":"t1"})");

  auto handler = std::make_shared<VelmoraPresenter::RecordStore>();
  // The item starts with the price table {1}, so huge can only come from the record: Load replaces
  // the table and restores level 1 of [10, huge].
  auto item = std::make_shared<VelmoraModel::RecipeItem>("item7", std::vector<BigInteger>{BigInteger(1)});
  auto book = VelmoraModel::Recipes::Create(handler, std::make_shared<VelmoraModel::RecipeItem>("soup", std::vector<BigInteger>{BigInteger(5)}), {item});
  book->Load();
  EXPECT_TRUE(item->IsUnlocked());
  EXPECT_EQ(item->UpgradableCost().Value(), huge);
  // Built with {9.0} and never told to load, it still reads 3.5, level 1 of the stored table, so
  // construction itself restores the record.
  VelmoraModel::CookingTime time("t1", handler, {9.0f});
  EXPECT_EQ(time.Time()->Value(), 3.5f);
}

TEST_F(RecordStoreTest, WholeSecondsAreWrittenPlainWithPointZeroAndReadBackExactly) {
  // A plain level record: the cooking time's own range (at most an hour) does not apply to the format.
  const std::vector<float> table{100000.0f, 3e7f, 0.25f};
  {
    VelmoraPresenter::RecordStore handler;
    VelmoraModel::UpgradableValue<float> value("slow", table);
    value.Upgrade();
    value.Save(handler);
  }
  Reopen();
  // 3e7 is written out in full, without an exponent. The three values are exact in binary, so
  // plain equality works after the reload.
  EXPECT_EQ(Prefs::GetString("slow"), R"({"_values":[100000.0,30000000.0,0.25],"_currentLevel":1,"GUID":"slow"})");
  VelmoraPresenter::RecordStore handler;
  VelmoraModel::UpgradableValue<float> value("slow", {9.0f});
  value.Load(handler);
  EXPECT_EQ(value.Values(), table);
}

}  // namespace

// What the store promises the game whatever keeps its keys: the desktop's file and the browser's
// IndexedDB run these same tests.
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"
#include "platform/core/Exceptions.h"
#include "platform/store/Prefs.h"

using Platform::Prefs;
using VelmoraTest::TempDir;

namespace {

class PrefsApi : public ::testing::Test {
protected:
  // The store is static state, so it is closed even after a test that stopped early, and before
  // the dir member is destroyed.
  void TearDown() override { Prefs::Close(); }
  TempDir dir;
};

TEST_F(PrefsApi, AbsentKeysAndOtherKindsGiveTheDefault) {
  Prefs::Open(dir.Path());
  Prefs::SetInt("number", 5);
  Prefs::SetString("text", "5");
  EXPECT_EQ(Prefs::GetString("missing"), "");
  EXPECT_EQ(Prefs::GetString("missing", "0"), "0");
  EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
  // Kinds are not converted: "number" holds the int 5, yet reading it as a string gives "d", not
  // "5".
  EXPECT_EQ(Prefs::GetString("number", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("text", -1), -1);
  // Setting the other kind replaces the key's value.
  Prefs::SetString("number", "now text");
  EXPECT_EQ(Prefs::GetString("number"), "now text");
  EXPECT_EQ(Prefs::GetInt("number", 3), 3);
}

// The first Close makes the starting state certain whatever ran before. Reads, writes and Save
// throw without a store, while the two pending-change calls stay usable.
TEST(PrefsClosed, CallsNeedAnOpenStore) {
  Prefs::Close();
  EXPECT_THROW(Prefs::GetString("a"), Platform::InvalidOperationException);
  EXPECT_THROW(Prefs::SetInt("a", 1), Platform::InvalidOperationException);
  EXPECT_THROW(Prefs::Save(), Platform::InvalidOperationException);
  EXPECT_FALSE(Prefs::HasPendingChanges());
  EXPECT_NO_THROW(Prefs::CommitPending());
}

TEST(PrefsInMemory, WorksWithoutAFile) {
  Prefs::OpenInMemory();
  Prefs::SetString("a", "b");
  Prefs::Save();
  EXPECT_EQ(Prefs::GetString("a"), "b");
  EXPECT_EQ(Prefs::FilePath(), "");
  // Values kept in memory end with Close, so the second OpenInMemory starts empty.
  Prefs::Close();
  Prefs::OpenInMemory();
  EXPECT_FALSE(Prefs::HasKey("a"));
  Prefs::Close();
}

}  // namespace

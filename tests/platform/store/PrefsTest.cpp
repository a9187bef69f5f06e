/*
 * Takes the store through opening, changing, flushing, closing and reopening. Prefs calls show the
 * state the game sees, while Query reads the file over a separate connection and so sees only what
 * was committed. Comparing the two tells pending changes from flushed ones. The last tests offer a
 * file or directory the store cannot use, and expect a StoreException and a store that stays
 * closed.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "StoreTestSupport.h"
#include "platform/store/StoreException.h"

using Platform::Prefs;
using StoreTest::Query;
using VelmoraTest::TempDir;

namespace {

class PrefsTest : public ::testing::Test {
protected:
  void TearDown() override { Prefs::Close(); }
  TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveAFlushAndReopen) {
  Prefs::Open(dir.Path());
  // 3000000000 is beyond a 32-bit int, so the amount is kept as text.
  Prefs::SetString("wallet", "3000000000");
  Prefs::SetInt("TutorialComplete", 1);
  Prefs::SetInt("negative", -7);
  Prefs::Save();
  Prefs::Close();
  Prefs::Open(dir.Path());
  EXPECT_EQ(Prefs::GetString("wallet"), "3000000000");
  EXPECT_EQ(Prefs::GetInt("TutorialComplete"), 1);
  EXPECT_EQ(Prefs::GetInt("negative"), -7);
  EXPECT_TRUE(Prefs::HasKey("TutorialComplete"));
  // The file is readable by anyone with the sqlite3 shell.
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='wallet'"), "3000000000");
  // WAL mode is recorded in the database file itself, so a separate connection reports it too.
  EXPECT_EQ(Query(dir.File(), "PRAGMA journal_mode"), "wal");
}

TEST_F(PrefsTest, NothingReachesTheFileBeforeAFlushAndCloseFlushes) {
  Prefs::Open(dir.Path());
  Prefs::SetString("a", "1");
  EXPECT_TRUE(Prefs::HasPendingChanges());
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='a'"), "<none>");
  Prefs::CommitPending();
  EXPECT_FALSE(Prefs::HasPendingChanges());
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='a'"), "1");
  // No Save follows this change, so the 2 found in the file below was written by Close.
  Prefs::SetString("a", "2");
  Prefs::Close();
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='a'"), "2");
}

TEST_F(PrefsTest, AFlushWritesOnlyTheKeysChangedSinceTheLastOne) {
  Prefs::Open(dir.Path());
  Prefs::SetString("kept", "old");
  Prefs::SetString("changed", "old");
  Prefs::Save();
  // Changed behind the store's back: a flush that rewrote every key would put "old" back.
  ASSERT_EQ(Query(dir.File(), "UPDATE prefs SET value='outside' WHERE key='kept'"), "<none>");
  Prefs::SetString("changed", "new");
  Prefs::Save();
  // "outside" survives because "kept" was not changed between the two flushes; only "changed" was
  // written.
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='kept'"), "outside");
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='changed'"), "new");
}

TEST_F(PrefsTest, DeletedKeysLeaveTheFileAndCanComeBack) {
  Prefs::Open(dir.Path());
  Prefs::SetString("gone", "x");
  Prefs::SetString("back", "x");
  Prefs::Save();
  Prefs::DeleteKey("gone");
  Prefs::DeleteKey("back");
  // Deleting an absent key is accepted and does nothing.
  Prefs::DeleteKey("never existed");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // Deleted and set again before one flush: the last call wins, and the key returns with another
  // kind of value.
  Prefs::SetInt("back", 2);
  Prefs::Save();
  EXPECT_EQ(Query(dir.File(), "SELECT count(*) FROM prefs WHERE key='gone'"), "0");
  Prefs::Close();
  Prefs::Open(dir.Path());
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::GetInt("back"), 2);
}

TEST_F(PrefsTest, AnyBytesRoundTripExactly) {
  // The explicit lengths matter: built from a plain literal, a string would stop at the first nul.
  // "nul", the nul and "inside" make 3 + 1 + 6 = 10 bytes.
  const std::string values[] = {
      std::string(),
      std::string("nul\0inside", 10),
      std::string("\xff\xfe not utf-8 \x80"),
      std::string(200000, 'z'),
      R"({"_values":[10,15,25],"_currentLevel":2,"GUID":"item7_cost"})",
  };
  Prefs::Open(dir.Path());
  for (std::size_t i = 0; i < std::size(values); ++i) Prefs::SetString("k" + std::to_string(i), values[i]);
  Prefs::SetString(std::string("key\0with nul", 12), "v");
  Prefs::SetString("", "empty key");
  Prefs::Close();
  Prefs::Open(dir.Path());
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(Prefs::GetString("k" + std::to_string(i)), values[i]) << i;
  EXPECT_EQ(Prefs::GetString(std::string("key\0with nul", 12)), "v");
  // A store that cut keys at the nul would have filed the value under "key".
  EXPECT_FALSE(Prefs::HasKey("key"));
  EXPECT_EQ(Prefs::GetString(""), "empty key");
}

TEST_F(PrefsTest, AFileThatIsNotAStoreIsRefusedByName) {
  { std::ofstream(dir.File()) << "this is not a database, just some text that is long enough to have a header"; }
  try {
    Prefs::Open(dir.Path());
    FAIL() << "opened a text file";
  } catch (const Platform::StoreException& error) {
    EXPECT_NE(std::string(error.what()).find(dir.File()), std::string::npos) << error.what();
  }
  EXPECT_FALSE(Prefs::IsOpen());
}

TEST_F(PrefsTest, ADirectoryThatCannotBeMadeIsRefusedByName) {
  // A regular file stands where a parent directory is needed, so creating the directory fails
  // whatever the user's rights.
  const std::string blocker = dir.Path() + "/file";
  { std::ofstream(blocker) << "x"; }
  try {
    Prefs::Open(blocker + "/store");
    FAIL();
  } catch (const Platform::StoreException& error) {
    EXPECT_NE(std::string(error.what()).find(blocker + "/store"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(Prefs::IsOpen());
}

TEST_F(PrefsTest, AReadOnlyStoreIsRefusedAtOpen) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files anyway";
  Prefs::Open(dir.Path());
  Prefs::SetString("a", "1");
  Prefs::Close();
  // The results of chmod are ignored, so a "-wal" or "-shm" file that no longer exists after Close
  // does no harm.
  for (const char* suffix : {"", "-wal", "-shm"}) chmod((dir.File() + suffix).c_str(), 0444);
  // Without write permission on the directory, no new file can be created beside the store either.
  chmod(dir.Path().c_str(), 0555);
  EXPECT_THROW(Prefs::Open(dir.Path()), Platform::StoreException);
  // Write permission is restored before the fixture goes, since files cannot be removed from a
  // read-only directory.
  chmod(dir.Path().c_str(), 0755);
  EXPECT_FALSE(Prefs::IsOpen());
}

}  // namespace

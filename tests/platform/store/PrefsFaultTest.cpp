// The store when the disk or another program gets in the way: a full disk, an I/O error, a write
// lock held elsewhere, a second copy of the game, a file of a newer game, and the WAL that a copy of
// the main file alone would miss.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "StoreTestSupport.h"
#include "platform/store/DirectoryLock.h"
#include "platform/store/Prefs.h"
#include "platform/store/StoreException.h"
#include "support/FaultyVfs.h"

namespace fs = std::filesystem;
using Platform::Prefs;
using StoreTest::Query;
using VelmoraTest::TempDir;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PrefsFaultTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FaultyVfs::Install(); }
  // Heal comes before Close because Close flushes what is pending, and a test that stopped early
  // may have left the write fault switched on.
  void TearDown() override {
    FaultyVfs::Heal();
    Prefs::Close();
  }
  TempDir dir;
};

// A SQLite result code to inject, and the text FlushProblem must give for it. Both I/O codes share
// one text.
struct WriteFault {
  int code;
  const char* problem;
};

TEST_F(PrefsFaultTest, AFailedFlushKeepsTheChangesAndTheFileWholeUntilTheDiskWorksAgain) {
  const WriteFault faults[] = {{SQLITE_FULL, "disk full"}, {SQLITE_IOERR_WRITE, "disk error"}, {SQLITE_IOERR_FSYNC, "disk error"}};
  for (const WriteFault& fault : faults) {
    SCOPED_TRACE(fault.problem);
    Prefs::Open(dir.Path());
    Prefs::SetString("coins", "100");
    Prefs::SetString("zone", "0");
    ASSERT_TRUE(Prefs::TrySave());
    // The fault starts only after a good flush, so the file has a known state: coins 100 and zone
    // 0. The pending work then holds both an overwrite and a deletion, and neither may be lost.
    FaultyVfs::FailWrites(fault.code);
    Prefs::SetString("coins", "250");
    Prefs::DeleteKey("zone");
    // The same failure shows in two ways: TrySave and CommitPending return false, while Save
    // throws.
    EXPECT_FALSE(Prefs::TrySave());
    EXPECT_FALSE(Prefs::CommitPending());
    // Ties the failed flushes to the injected fault rather than to some other cause.
    EXPECT_GT(FaultyVfs::RefusedCalls(), 0);
    EXPECT_EQ(Prefs::FlushProblem(), fault.problem);
    EXPECT_TRUE(Contains(Prefs::FlushError(), dir.File())) << Prefs::FlushError();
    EXPECT_THROW(Prefs::Save(), Platform::StoreException);
    // Play goes on from memory.
    EXPECT_TRUE(Prefs::HasPendingChanges());
    EXPECT_EQ(Prefs::GetString("coins"), "250");
    EXPECT_FALSE(Prefs::HasKey("zone"));
    // What was flushed before is whole and unchanged.
    EXPECT_EQ(Query(dir.File(), "PRAGMA integrity_check"), "ok");
    // Query uses its own connection, so it sees the last committed value, 100, while the store in
    // memory already answers 250.
    EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='coins'"), "100");
    FaultyVfs::Heal();
    // Nothing is set again before this retry: the changes kept from the failed flush are what it
    // writes, and its success clears both error texts.
    EXPECT_TRUE(Prefs::TrySave());
    EXPECT_EQ(Prefs::FlushError(), "");
    EXPECT_EQ(Prefs::FlushProblem(), "");
    EXPECT_TRUE(Prefs::Close());
    EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='coins'"), "250");
    // The deletion was kept as well: zone was in the file from the first flush and is gone only
    // now.
    EXPECT_EQ(Query(dir.File(), "SELECT count(*) FROM prefs WHERE key='zone'"), "0");
    // The next fault in the list starts from a new store file.
    fs::remove(dir.File());
  }
}

TEST_F(PrefsFaultTest, ClosingWhileTheDiskIsFullNeverThrowsAndSaysWhy) {
  Prefs::Open(dir.Path());
  Prefs::SetString("coins", "100");
  Prefs::Save();
  FaultyVfs::FailWrites(SQLITE_FULL);
  Prefs::SetString("coins", "900");
  // Starts as true so that the false checked below can only have come from Close.
  bool closed = true;
  EXPECT_NO_THROW(closed = Prefs::Close());
  EXPECT_FALSE(closed);
  EXPECT_FALSE(Prefs::IsOpen());
  // The reason is still readable after the store has closed, and stays so until the next Open
  // clears it.
  EXPECT_TRUE(Contains(Prefs::FlushError(), dir.File())) << Prefs::FlushError();
  EXPECT_TRUE(Contains(Prefs::FlushError(), "full")) << Prefs::FlushError();
  FaultyVfs::Heal();
  EXPECT_EQ(Query(dir.File(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='coins'"), "100");
  // The next start begins clean.
  Prefs::Open(dir.Path());
  EXPECT_EQ(Prefs::FlushError(), "");
  // The 900 lived only in memory and went with the failed close, so the last flushed 100 is what
  // comes back.
  EXPECT_EQ(Prefs::GetString("coins"), "100");
}

TEST_F(PrefsFaultTest, AWriteLockHeldElsewhereFailsTheFlushAndRetriesWaitOnlyBriefly) {
  Prefs::Open(dir.Path());
  Prefs::SetString("coins", "1");
  Prefs::Save();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the store's flush
  // finds another writer in its way.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetString("coins", "2");
  // Traces the wait used for the next flush: the full time at first, the short one after a
  // failure, and the full time again once a flush succeeds.
  EXPECT_EQ(Prefs::LockWaitNow(), Prefs::LockWaitMilliseconds);
  EXPECT_FALSE(Prefs::TrySave());  // waits LockWaitMilliseconds first
  EXPECT_EQ(Prefs::FlushProblem(), "the save is locked by another program");
  // Each retry while it fails waits only the short time, so the game does not stall.
  EXPECT_EQ(Prefs::LockWaitNow(), Prefs::RetryLockWaitMilliseconds);
  EXPECT_FALSE(Prefs::TrySave());
  EXPECT_EQ(Prefs::LockWaitNow(), Prefs::RetryLockWaitMilliseconds);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(Prefs::TrySave());
  EXPECT_EQ(Prefs::LockWaitNow(), Prefs::LockWaitMilliseconds);
  EXPECT_EQ(Query(dir.File(), "SELECT value FROM prefs WHERE key='coins'"), "2");
}

TEST_F(PrefsFaultTest, ASecondCopyOnTheSameDirectoryIsRefusedAtOnce) {
  // Another process's lock: an open file description of our own holding the same flock.
  const std::string lockFile = dir.Path() + "/" + Platform::DirectoryLock::FileName;
  const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  // flock locks belong to the open file description, so this descriptor conflicts with the store's
  // own even inside one process. LOCK_NB makes a conflict fail at once instead of blocking.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  try {
    Prefs::Open(dir.Path());
    FAIL() << "opened a directory another copy holds";
  } catch (const Platform::StoreException& error) {
    EXPECT_TRUE(Contains(error.what(), "Another copy of the game is using the data directory " + dir.Path())) << error.what();
  }
  EXPECT_FALSE(Prefs::IsOpen());
  EXPECT_FALSE(fs::exists(dir.File()));  // refused before the store was touched
  ::close(other);
  Prefs::Open(dir.Path());
  // Held while open, given back at close.
  const int probe = ::open(lockFile.c_str(), O_RDWR);
  // The probe is refused while the store is open and gets the lock after Close, which shows that
  // Close releases it.
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
  Prefs::Close();
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0);
  ::close(probe);
}

TEST_F(PrefsFaultTest, AStoreOfANewerGameIsRefusedAndLeftUntouched) {
  Prefs::Open(dir.Path());
  Prefs::SetString("coins", "77");
  Prefs::Close();
  ASSERT_EQ(Query(dir.File(), "PRAGMA user_version=" + std::to_string(Prefs::StoreVersion + 1)), "<none>");
  // Taken after the version was raised, so the comparison below covers only what the refused Open
  // did.
  const std::string before = Bytes(dir.File());
  try {
    Prefs::Open(dir.Path());
    FAIL() << "opened a newer store";
  } catch (const Platform::StoreException& error) {
    EXPECT_TRUE(Contains(error.what(), dir.File())) << error.what();
    EXPECT_TRUE(Contains(error.what(), "newer version of the game")) << error.what();
  }
  EXPECT_FALSE(Prefs::IsOpen());
  EXPECT_EQ(Bytes(dir.File()), before);
  EXPECT_EQ(Query(dir.File(), "PRAGMA user_version"), std::to_string(Prefs::StoreVersion + 1));
}

TEST_F(PrefsFaultTest, ACheckpointBringsTheMainFileUpToDate) {
  TempDir copy;
  Prefs::Open(dir.Path());
  Prefs::SetString("coins", "5000");
  Prefs::Save();
  // A backup of the main file alone misses what still sits in the WAL.
  fs::copy_file(dir.File(), copy.File());
  // The early copy may lack the row or even the table, so the check accepts any answer other than
  // 5000.
  EXPECT_NE(Query(copy.File(), "SELECT value FROM prefs WHERE key='coins'"), "5000");
  EXPECT_TRUE(Prefs::Checkpoint());
  // The first copy is still there, and copy_file would fail on it without overwrite_existing.
  fs::copy_file(dir.File(), copy.File(), fs::copy_options::overwrite_existing);
  EXPECT_EQ(Query(copy.File(), "SELECT value FROM prefs WHERE key='coins'"), "5000");
}

}  // namespace

// The built game against what happens to a save outside it: a second copy on the same data
// directory, another program holding the save's write lock, a real disk that fills up mid-play, and
// a save written by a newer game.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/StoreTestSupport.h"
#include "support/TempDir.h"

// Drives the built game as a child process while its save meets outside trouble, then reads the
// game's exit code, its stderr and the SQLite store. Each test points _data into its own temporary
// folder, in most cases lets a short run leave a store there, sets up the trouble and starts the
// game under test. The child's output goes to files, so a test reads them after Wait has returned.
// Outside locks and filler files are removed before the store is checked, since the check itself
// has to open the database.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Binary mode keeps the bytes exact, which the before-and-after comparison of a whole database
// file needs. A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa". Tests compare with 1 to show that a message is there and is not repeated.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using StoreTest::Query;

// One start of the game in the background, its output in files; killed when it outlives its time,
// so no test can hang.
class Game {
public:
  // The outputs folder must already exist, because the child's stdout and stderr files are created
  // in it but the folder is not.
  Game(const std::vector<std::string>& args, const fs::path& outputs) : _out(outputs / "stdout.txt"), _err(outputs / "stderr.txt") {
    std::vector<std::string> all = {VELMORA_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must therefore not change or go away
    // until posix_spawn has returned. The list has to end with a null pointer.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // O_TRUNC empties the file at each start, so when several games share an outputs folder one
    // after the other, the files hold only the latest run.
    posix_spawn_file_actions_addopen(&actions, 1, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv[0] is used as a path, without a search through PATH, and the child inherits this
    // process's environment.
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // Does work only when Wait has not collected the child, for instance when a failed ASSERT leaves
  // the test early. The waitpid after the kill keeps a zombie from staying behind.
  ~Game() {
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }

  // The exit code; -1 when it was killed (by a signal, or by us after `limit`).
  int Wait(std::chrono::seconds limit = 90s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG the call returns 0 as long as the child runs, which leaves room to check the
    // time limit between polls.
    while (waitpid(_pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(_pid, SIGKILL);
        // This wait may block, since SIGKILL can't be caught. It fills `status` with the death by
        // signal, which becomes -1 below.
        waitpid(_pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    // The process is collected and its id may be given to another one, so the destructor must not
    // signal it any more.
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Asks for an orderly end, where the destructor kills outright. Call it before Wait, which gives
  // up the process id.
  void Terminate() const { kill(_pid, SIGTERM); }
  std::string Err() const { return ReadFile(_err); }

private:
  // Above zero only while there is a child still to be collected.
  pid_t _pid = -1;
  fs::path _out, _err;
};

// The limit only keeps a broken game from hanging the test; it is no measure of speed.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = 120s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

class StoreRun : public ::testing::Test {
protected:
  void TearDown() override {
    if (_mounted) umount2(_data.c_str(), MNT_DETACH);
  }

  // A short run that leaves a store behind.
  void MakeStore() {
    // Waiting for the exit means that no game holds the directory when the test goes on to read,
    // change or reuse the store.
    Game first({"--headless", "--minutes", "0.1", "--seed", "3", "--data-dir", _data.string()}, _dir);
    ASSERT_EQ(first.Wait(), 0) << first.Err();
  }
  std::string Store() const { return (_data / "prefs.db").string(); }

  VelmoraTest::TempDir _temp{"velmora-storerun"};
  fs::path _dir = _temp.Path();
  fs::path _data = fs::path("/nonexistent");
  bool _mounted = false;
};

TEST_F(StoreRun, ASecondCopyOnTheSameDataDirectoryIsRefusedAtOnce) {
  _data = _dir / "data";
  fs::create_directories(_dir / "first");
  Game first({"--headless", "--minutes", "100000", "--data-dir", _data.string()}, _dir / "first");
  // Running once it holds the directory's lock.
  ASSERT_TRUE(WaitFor([&] {
    const int fd = ::open((_data / "velmora.lock").c_str(), O_RDONLY);
    const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) ::close(fd);
    return held;
  }));
  // Refused before it plays: a minute of its bot would have flushed into the first copy's store.
  Game second({"--headless", "--bot", "--minutes", "1", "--data-dir", _data.string()}, _dir);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(Count(second.Err(), "Another copy of the game is using the data directory " + _data.string()), 1) << second.Err();
  first.Terminate();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(Query(Store(), "PRAGMA integrity_check"), "ok");
}

TEST_F(StoreRun, AWriteLockHeldByAnotherProgramKeepsTheGamePlayingAndItsEndSaysWhatWasLost) {
  _data = _dir / "data";
  MakeStore();
  // A game with no end of its own: it plays until it is told to stop.
  Game game({"--headless", "--bot", "--minutes", "100000", "--seed", "3", "--data-dir", _data.string()}, _dir);
  // Its store is open once its opening write reached the WAL; then another program takes the lock.
  ASSERT_TRUE(WaitFor([&] {
    std::error_code ec;
    return fs::file_size(_data / "prefs.db-wal", ec) > 0 && !ec;
  }));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Store().c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(other, 10000);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // What the save holds as the lock is taken: whatever the game flushed before it, nothing after.
  const std::string coinsAtTheLock = Query(Store(), "SELECT value FROM prefs WHERE key='SoftCurrency'");
  // The game meets the lock in play (it tells the player), and is then ended like a closed window.
  ASSERT_TRUE(WaitFor([&] { return Count(game.Err(), "Progress can't be saved: the save is locked by another program") > 0; }));
  game.Terminate();
  const int code = game.Wait();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  const std::string err = game.Err();
  EXPECT_EQ(code, 1) << err;
  EXPECT_EQ(Count(err, "Progress can't be saved: the save is locked by another program"), 1) << err;
  EXPECT_EQ(Count(err, "progress since the last save is lost: Store " + Store()), 1) << err;
  EXPECT_EQ(Count(err, "terminate called"), 0) << err;
  EXPECT_EQ(Query(Store(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Query(Store(), "SELECT value FROM prefs WHERE key='SoftCurrency'"), coinsAtTheLock);
}

// A real small filesystem (tmpfs with a size limit) filled up but for a few pages, so flushes run
// out of room mid-play.
TEST_F(StoreRun, ARealDiskThatFillsUpMidPlayNeverEndsTheGameOrDamagesTheSave) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
  _data = _dir / "small";
  fs::create_directories(_data);
  if (mount("tmpfs", _data.c_str(), "tmpfs", 0, "size=2m") != 0) GTEST_SKIP() << "mount is not permitted here";
  _mounted = true;
  MakeStore();
  // The variable does not get in the way of fs::remove below, since a name before :: is looked up
  // only among namespaces and types.
  struct statvfs fs {};
  ASSERT_EQ(statvfs(_data.c_str(), &fs), 0);
  // f_bavail counts blocks of f_frsize bytes. With 450 free blocks of 4096 bytes, room is
  // 1,843,200 and the filler takes 1,802,240, which leaves 40,960.
  const std::size_t room = static_cast<std::size_t>(fs.f_bavail) * fs.f_frsize;
  // The store's open needs about 40 KB (its shared-memory index and first WAL frame); leave that.
  { std::ofstream(_data / "filler", std::ios::binary) << std::string(room - 40 * 1024, '\0'); }

  Game game({"--headless", "--bot", "--minutes", "2", "--seed", "3", "--data-dir", _data.string()}, _dir);
  const int code = game.Wait();
  const std::string err = game.Err();
  // A full disk is told and retried; it may clear when a checkpoint frees the WAL's pages again.
  EXPECT_TRUE(code == 0 || code == 1) << code << "\n" << err;
  EXPECT_GE(Count(err, "Progress can't be saved: disk full"), 1) << err;
  EXPECT_EQ(Count(err, "terminate called"), 0) << err;
  // Code 0 means that the saves got through again before the end, so the loss is reported only
  // with code 1.
  if (code == 1) {
    EXPECT_EQ(Count(err, "progress since the last save is lost: Store " + Store()), 1) << err;
  }
  fs::remove(_data / "filler");
  EXPECT_EQ(Query(Store(), "PRAGMA integrity_check"), "ok");
  EXPECT_NE(Query(Store(), "SELECT value FROM prefs WHERE key='SoftCurrency'"), "<none>");
}

TEST_F(StoreRun, ADiskAlreadyFullAtTheStartIsAClearErrorAndTheSaveStaysWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs root";
  _data = _dir / "small";
  fs::create_directories(_data);
  if (mount("tmpfs", _data.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "mount is not permitted here";
  _mounted = true;
  MakeStore();
  const std::string coins = Query(Store(), "SELECT value FROM prefs WHERE key='SoftCurrency'");
  {
    // The inner block closes the filler before the game starts, so the space is really taken by
    // then.
    std::ofstream filler(_data / "filler", std::ios::binary);
    const std::string block(64 * 1024, '\0');
    for (int i = 0; i < 64 && filler; ++i) filler << block;  // 4 MB into 1 MB: until it is full
  }
  Game game({"--headless", "--bot", "--minutes", "0.5", "--data-dir", _data.string()}, _dir);
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_EQ(Count(game.Err(), "Store " + Store() + ": "), 1) << game.Err();
  EXPECT_EQ(Count(game.Err(), "(the disk is full)"), 1) << game.Err();
  // Frees the space first, so that the check doesn't run into the full disk itself.
  fs::remove(_data / "filler");
  EXPECT_EQ(Query(Store(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Query(Store(), "SELECT value FROM prefs WHERE key='SoftCurrency'"), coins);
}

TEST_F(StoreRun, ASaveOfANewerGameIsRefusedAndLeftUntouched) {
  _data = _dir / "data";
  MakeStore();
  ASSERT_EQ(Query(Store(), "PRAGMA user_version=2"), "<none>");
  // Read after the version was raised, so the comparison at the end sees only what the game itself
  // would change.
  const std::string before = ReadFile(Store());
  Game game({"--headless", "--minutes", "0.1", "--data-dir", _data.string()}, _dir);
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_EQ(Count(game.Err(), "Store " + Store() + ": written by a newer version of the game"), 1) << game.Err();
  // A plain comparison inside EXPECT_TRUE keeps a failure from printing two whole binary
  // databases.
  EXPECT_TRUE(ReadFile(Store()) == before);
}

}  // namespace

namespace {

TEST_F(StoreRun, TheReportCountsOnlyRestaurantsTheLevelListKnows) {
  _data = _dir / "data";
  MakeStore();
  // The first list has three names of which one is unknown, so 2 are counted. The second has only
  // an unknown name, and the report still gives 1.
  const struct {
    const char* inventory;
    const char* owned;
  } cases[] = {
      {R"({"_unlockedLevels":["restaurant1","closed-down","restaurant3"]})", R"("restaurants_owned":2)"},
      {R"({"_unlockedLevels":["closed-down"]})", R"("restaurants_owned":1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inventory);
    // Replaces the record of the previous case in the same store. The JSON holds no single quote,
    // so it can stand inside the SQL literal as it is.
    ASSERT_EQ(Query(Store(), std::string("INSERT OR REPLACE INTO prefs VALUES('LevelInventory','") + c.inventory + "')"), "<none>");
    Game game({"--headless", "--minutes", "0.05", "--report", "json", "--data-dir", _data.string()}, _dir);
    ASSERT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_NE(ReadFile(_dir / "stdout.txt").find(c.owned), std::string::npos) << ReadFile(_dir / "stdout.txt");
  }
}

}  // namespace

namespace {

TEST_F(StoreRun, StoredRecordsThatNoLevelFileMayHoldStartAgainFromTheLevelFile) {
  _data = _dir / "data";
  MakeStore();
  // The current level is 0 and its value is 0, which is what the message below names; the -3 at
  // level 1 is not the one reported.
  const std::string price = R"({"_upgradableCost":{"_values":[0,-3,0,0],"_currentLevel":0,"GUID":"r1-maki_cost"},"_isUnlocked":true,"GUID":"r1-maki"})";
  // Here the value at the current level 1 is the bad one, while the 3.0 at level 0 is ordinary.
  const std::string time = R"({"_values":[3.0,1e30],"_currentLevel":1,"GUID":"r1-cooktime-sushi"})";
  ASSERT_EQ(Query(Store(), "INSERT OR REPLACE INTO prefs VALUES('r1-maki','" + price + "')"), "<none>");
  ASSERT_EQ(Query(Store(), "INSERT OR REPLACE INTO prefs VALUES('r1-cooktime-sushi','" + time + "')"), "<none>");
  Game game({"--headless", "--bot", "--minutes", "1", "--seed", "3", "--report", "json", "--data-dir", _data.string()}, _dir);
  ASSERT_EQ(game.Wait(), 0) << game.Err();
  const std::string err = game.Err();
  EXPECT_EQ(Count(err, "Stored value \"r1-maki\" is damaged (a dish price of 0 at level 0"), 1) << err;
  EXPECT_EQ(Count(err, "Stored value \"r1-cooktime-sushi\" is damaged (a cooking time of 1e+30 s at level 1"), 1) << err;
  EXPECT_EQ(Count(err, "greater then zero"), 0) << err;
  // The kitchen cooks and guests pay.
  const std::string report = ReadFile(_dir / "stdout.txt");
  EXPECT_EQ(report.find("\"guests_served\":0,"), std::string::npos) << report;
  // The damaged text is kept unchanged under the key with ".damaged" added, so starting again does
  // not throw the old record away.
  EXPECT_EQ(Query(Store(), "SELECT value FROM prefs WHERE key='r1-maki.damaged'"), price);
}

}  // namespace

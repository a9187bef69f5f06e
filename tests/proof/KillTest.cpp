// The headless game killed with SIGKILL at random moments of its play. After every kill the store
// file opens, passes the integrity check, keeps every zone bought before, holds a wallet that only
// fell together with a purchase written in the same flush, and the next run of the game goes on
// from it. VELMORA_KILLS sets the number of kills (3 by default; 50 for the full form).
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace fs = std::filesystem;

namespace {

struct LevelKeys {
  std::string wallet;
  std::set<std::string> zones;
};

LevelKeys ReadLevelKeys(const fs::path& levelFile) {
  std::ifstream in(levelFile);
  std::stringstream text;
  text << in.rdbuf();
  const Platform::JsonValue level = Platform::JsonReader::Parse(text.str());
  LevelKeys keys;
  keys.wallet = level.Member("wallet").Member("currencyID").AsString();
  for (const Platform::JsonValue& zone : level.Member("zones").Items()) keys.zones.insert(zone.Member("guid").AsString());
  return keys;
}

// Every key and value of the store file, read with SQLite itself (not through the game's store).
std::map<std::string, std::string> ReadStore(const std::string& file, std::string& integrity) {
  std::map<std::string, std::string> values;
  sqlite3* db = nullptr;
  integrity = "<cannot open>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return values;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const char* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = value != nullptr ? value : "";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

pid_t StartGame(const std::string& dataDir, unsigned seed, const std::string& logFile, const char* minutes = "100000") {
  const pid_t child = fork();
  if (child == 0) {
    std::freopen(logFile.c_str(), "a", stdout);
    std::freopen(logFile.c_str(), "a", stderr);
    const std::string seedText = std::to_string(seed);
    execl(VELMORA_EXECUTABLE, "velmora", "--headless", "--bot", "--minutes", minutes, "--seed", seedText.c_str(),
          "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// The text of a decimal balance as a comparable number (the game stores plain digits).
bool Below(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

TEST(KilledGame, EveryKillLeavesAStoreTheGameGoesOnFrom) {
  const fs::path content = std::getenv("VELMORA_CONTENT") ? std::getenv("VELMORA_CONTENT") : "content";
  if (!fs::exists(content / "levels.json")) GTEST_SKIP() << "no level database in " << content;
  const LevelKeys keys = ReadLevelKeys(content / "levels" / "restaurant1.json");
  const int kills = std::getenv("VELMORA_KILLS") ? std::atoi(std::getenv("VELMORA_KILLS")) : 3;

  const fs::path dir = fs::temp_directory_path() / ("velmora-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "prefs.db").string();
  const std::string log = (dir.string() + ".log");
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delay(30, 700);

  std::map<std::string, std::string> last;
  int purchasesSeen = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    const pid_t game = StartGame(dir.string(), static_cast<unsigned>(kill + 1), log);
    ASSERT_GT(game, 0);
    // The pause is the attack itself (a kill at a random moment of the start or of play), not a wait
    // for the game: whatever the game has reached by then, the store must be whole.
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game stopped on its own; see " << log;
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    ASSERT_EQ(waitpid(game, &status, 0), game);

    std::string integrity;
    const std::map<std::string, std::string> now = ReadStore(file, integrity);
    ASSERT_EQ(integrity, "ok");
    for (const auto& [key, value] : last) {
      if (keys.zones.count(key) && value == "0") {
        EXPECT_EQ(now.count(key) ? now.at(key) : "<gone>", "0") << "zone " << key;
      }
    }
    bool purchased = false;
    for (const auto& [key, value] : now)
      if (key != keys.wallet && (!last.count(key) || last.at(key) != value)) purchased = true;
    const std::string walletBefore = last.count(keys.wallet) ? last.at(keys.wallet) : "0";
    const std::string walletNow = now.count(keys.wallet) ? now.at(keys.wallet) : "0";
    if (!purchased) {
      EXPECT_FALSE(Below(walletNow, walletBefore)) << "the wallet fell from " << walletBefore << " to " << walletNow
                                                   << " without a purchase in the store";
    }
    purchasesSeen += purchased ? 1 : 0;
    last = now;
  }
  // The game still starts and plays a whole minute on the store the last kill left, and ends well.
  const pid_t game = StartGame(dir.string(), 99, log, "1");
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game did not go on from the store; see " << log;
  std::printf("kills: %d, runs that changed more than the wallet: %d\n", kills, purchasesSeen);
  fs::remove_all(dir);
  fs::remove(log);
}

}  // namespace

// A flush that fails while the game runs: a full disk or a failing one never ends the game. Play goes
// on from memory, one log line and the on-screen notice say so, the flush is retried every few
// seconds, and the notice goes when the disk works again. Also the checkpoints that keep the main
// file of the store recent.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SaveNotice.h"
#include "platform/runtime/StoreSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "support/FaultyVfs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Platform::Prefs;

namespace {

std::string Query(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result = "<none>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// The texts of the notice on screen now ("" when none shows).
std::string NoticeOnScreen() {
  std::vector<Platform::Text*> texts;
  Platform::FindObjectsOfType(texts);
  for (const Platform::Text* text : texts) {
    if (text->text().rfind(Platform::SaveNotice::Prefix, 0) == 0) return text->text();
  }
  return "";
}

class SaveFaultTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FaultyVfs::Install(); }

  void SetUp() override {
    Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) { _log.emplace_back(line); });
    Platform::EngineConfig config;
    config.dataDir = _dir;
    Platform::Runtime::Start(config);
  }

  void TearDown() override {
    FaultyVfs::Heal();
    if (Platform::Engine::IsInitialized()) Platform::Runtime::Stop();
    Platform::Log::SetSink({});
  }

  static void Play(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) Platform::Engine::Step(1.0f / 60.0f);
  }

  int LogLinesWith(const std::string& part) const {
    int count = 0;
    for (const std::string& line : _log) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  std::string File() const { return (fs::path(_dir) / Prefs::FileName).string(); }

  VelmoraTest::TempDir _temp{"velmora-savefault"};
  std::string _dir = _temp.Path();
  std::vector<std::string> _log;
};

TEST_F(SaveFaultTest, AFullDiskMidPlayIsShownOnceRetriedAndClearedWhenItWorksAgain) {
  Prefs::SetString("coins", "100");
  Play(0.1f);
  ASSERT_EQ(Query(File(), "SELECT value FROM prefs WHERE key='coins'"), "100");

  FaultyVfs::FailWrites(SQLITE_FULL);
  Prefs::SetString("coins", "150");
  ASSERT_NO_THROW(Play(12.0f));
  EXPECT_EQ(LogLinesWith("Progress can't be saved: disk full"), 1);
  EXPECT_EQ(LogLinesWith(File()), 1);
  EXPECT_EQ(NoticeOnScreen(), "Progress can't be saved: disk full");
  // Tried at the first frame, then every RetrySeconds: three tries in 12 s, not one a frame.
  const int tries = FaultyVfs::RefusedCalls();
  EXPECT_GE(tries, 3);
  EXPECT_LE(tries, 3 * 4);
  // The game plays on from memory, and keeps changing it.
  Prefs::SetString("coins", "175");
  ASSERT_NO_THROW(Play(1.0f));
  EXPECT_EQ(Prefs::GetString("coins"), "175");

  FaultyVfs::Heal();
  Play(Platform::StoreSystemTiming::RetrySeconds + 0.5f);
  EXPECT_EQ(LogLinesWith("Progress is saved again"), 1);
  EXPECT_EQ(NoticeOnScreen(), "");
  EXPECT_EQ(Query(File(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Query(File(), "SELECT value FROM prefs WHERE key='coins'"), "175");

  // A second fault is told again.
  FaultyVfs::FailWrites(SQLITE_IOERR_WRITE);
  Prefs::SetString("coins", "200");
  Play(0.5f);
  EXPECT_EQ(NoticeOnScreen(), "Progress can't be saved: disk error");
  EXPECT_EQ(LogLinesWith("Progress can't be saved"), 2);
}

TEST_F(SaveFaultTest, QuittingWhileTheDiskIsFullEndsCleanlyAndSaysWhatWasLost) {
  Prefs::SetString("coins", "100");
  Play(0.1f);
  FaultyVfs::FailWrites(SQLITE_FULL);
  Prefs::SetString("coins", "900");
  Play(0.1f);
  ASSERT_NO_THROW(Platform::Runtime::Stop());
  EXPECT_NE(Prefs::FlushError().find(File()), std::string::npos) << Prefs::FlushError();
  FaultyVfs::Heal();
  EXPECT_EQ(Query(File(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(Query(File(), "SELECT value FROM prefs WHERE key='coins'"), "100");
}

// What a backup or sync tool that copies only prefs.db would find.
std::string CopiedMainFileValue(const std::string& file, const std::string& key) {
  const fs::path copy = fs::path(file).parent_path() / "copy-of-prefs.db";
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  const std::string value = Query(copy.string(), "SELECT value FROM prefs WHERE key='" + key + "'");
  fs::remove(copy);
  return value;
}

TEST_F(SaveFaultTest, TheMainFileCatchesUpEveryHalfMinuteOfPlayAndAtFocusLoss) {
  Prefs::SetString("coins", "100");
  Play(1.0f);
  EXPECT_EQ(CopiedMainFileValue(File(), "coins"), "<none>");  // still only in the WAL
  Play(Platform::StoreSystemTiming::CheckpointSeconds);
  EXPECT_EQ(CopiedMainFileValue(File(), "coins"), "100");

  Prefs::SetString("coins", "300");
  Play(1.0f);
  EXPECT_EQ(CopiedMainFileValue(File(), "coins"), "100");
  Platform::Engine::SetFocus(false);
  Play(1.0f / 60.0f);
  EXPECT_EQ(CopiedMainFileValue(File(), "coins"), "300");
}

}  // namespace

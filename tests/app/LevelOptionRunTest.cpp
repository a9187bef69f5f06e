// --level through the built game: any spelling of a path to a level file plays that level for the
// run and leaves the save's own restaurant alone; a shipped restaurant played so counts as bought,
// with those before it, and the way on opens from there; a level that does not load is an error
// naming the file, before the store is touched. The balance tool takes the same spellings from any
// folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "platform/store/StoreTestSupport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using Outcome = VelmoraTest::ProgramOutcome;
using VelmoraTest::ReadText;

// The stored value of one of the game's keys (every key the tests ask for is a plain name).
std::string Stored(const fs::path& store, const std::string& key) {
  return StoreTest::Query(store.string(), "SELECT value FROM prefs WHERE key='" + key + "'");
}

class LevelOption : public ::testing::Test {
protected:
  void SetUp() override {
    _content = fs::path(std::getenv("VELMORA_CONTENT"));
  }

  // Runs the game from `folder` (the working directory) with `args`.
  Outcome Run(const fs::path& folder, const std::string& args) {
    const fs::path out = _dir / "stdout.txt", err = _dir / "stderr.txt";
    // The folder and file names are quoted here but args is not, so callers quote their own paths.
    // Input comes from /dev/null, so a program that reads it sees the end at once instead of
    // waiting.
    const std::string command = "cd '" + folder.string() + "' && '" + std::string(VELMORA_EXECUTABLE) + "' " + args +
                                " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    // An exit status lies between 0 and 255, so -1 can only mean that the shell did not end
    // normally. Both files are overwritten by the next run and are therefore read now.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
  }
  std::string Game(const std::string& extra) const {
    // 0.05 minutes is three seconds of game time, enough to load a level and write a report.
    return "--headless --minutes 0.05 --seed 2 --report json --data-dir '" + (_dir / "data").string() + "' " + extra;
  }
  fs::path Store() const { return _dir / "data" / "prefs.db"; }

  VelmoraTest::TempDir _temp{"velmora-level"};
  fs::path _dir = _temp.Path();
  fs::path _content;
};

TEST_F(LevelOption, AnySpellingOfALevelFilePlaysItAndTheSaveKeepsItsRestaurant) {
  ASSERT_EQ(Run(_dir, Game("")).exitCode, 0);
  const std::string remembered = Stored(Store(), "LevelSaveKey");
  ASSERT_EQ(remembered, "content/levels/restaurant1.json");
  const fs::path designer = _dir / "designers-new-floor.json";
  fs::copy_file(_content / "levels" / "restaurant3.json", designer);
  const std::string upToTwo = R"({"_unlockedLevels":["restaurant1","restaurant2"]})";
  const std::string upToThree = R"({"_unlockedLevels":["restaurant1","restaurant2","restaurant3"]})";
  struct Case {
    fs::path folder;
    std::string level;
    std::string played;  // the report's level
    std::string owned;   // the stored inventory after the run
  };
  const Case cases[] = {
      {_content.parent_path(), "content/levels/restaurant2.json", "content/levels/restaurant2.json", upToTwo},
      {_content.parent_path(), "./content/levels/restaurant2.json", "content/levels/restaurant2.json", upToTwo},
      {_dir, (_content / "levels" / "restaurant3.json").string(), "content/levels/restaurant3.json", upToThree},
      {_content / "levels", "restaurant2.json", "content/levels/restaurant2.json", upToThree},
      {_content / "levels", "../levels/./restaurant3.json", "content/levels/restaurant3.json", upToThree},
      {_dir, "designers-new-floor.json", fs::weakly_canonical(designer).string(), upToThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string() + " " + c.level);
    const Outcome run = Run(c.folder, Game("--level '" + c.level + "'"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"level\":\"" + c.played + "\""), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("remembered"), std::string::npos) << run.err;
    EXPECT_EQ(Stored(Store(), "LevelSaveKey"), remembered);
    EXPECT_EQ(Stored(Store(), "LevelInventory"), c.owned);
  }
}

TEST_F(LevelOption, TheBotMovesOnFromARestaurantOpenedOnAFreshSave) {
  // The second restaurant, never bought in this save: the bot fills it, buys the third on the
  // selection screen and enters it (about forty game minutes with this seed).
  const Outcome run = Run(_content.parent_path(), "--headless --bot --minutes 60 --seed 2 --report json --data-dir '" +
                                                      (_dir / "data").string() + "' --level content/levels/restaurant2.json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"level\":\"content/levels/restaurant3.json\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"restaurants_owned\":3"), std::string::npos) << run.out;
  EXPECT_EQ(Stored(Store(), "LevelSaveKey"), "content/levels/restaurant3.json");
}

TEST_F(LevelOption, ALevelFromOutsideTheContentLeavesNothingInTheSave) {
  ASSERT_EQ(Run(_dir, Game("")).exitCode, 0);
  const fs::path designer = _dir / "copy-of-the-first.json";
  fs::copy_file(_content / "levels" / "restaurant1.json", designer);
  // Read before the bot plays, to be compared with the wallet in the store afterwards.
  const std::string coins = Stored(Store(), "SoftCurrency");
  // The bot needs time to earn and buy, so this run lasts two minutes instead of the three seconds
  // Game() asks for. It still uses the same data directory, where a purchase would show.
  const Outcome run = Run(_dir, "--headless --bot --minutes 2 --seed 2 --report json --data-dir '" +
                                    (_dir / "data").string() + "' --level '" + designer.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("nothing of this run is saved"), std::string::npos) << run.err;
  // The copy shares the first restaurant's keys: its purchases and coins would have landed there.
  EXPECT_EQ(run.out.find("\"zones_bought\":3,"), std::string::npos) << "the bot bought nothing: " << run.out;
  EXPECT_EQ(Stored(Store(), "SoftCurrency"), coins);
  EXPECT_EQ(Stored(Store(), "TutorialComplete"), "<none>");
}

TEST_F(LevelOption, ALevelThatDoesNotLoadIsAnErrorNamingTheFileAndTheStoreIsNotTouched) {
  { std::ofstream(_dir / "faulty.json") << R"({"name": 5})"; }
  { std::ofstream(_dir / "huge.json") << std::string(2 * 1024 * 1024, ' ') << "{}"; }
  ASSERT_EQ(::mkfifo((_dir / "fifo.json").c_str(), 0644), 0);
  struct Case {
    std::string level;
    std::string named;  // the error line names it
  };
  const Case cases[] = {
      {"content/levels/restaurnt2.json", "restaurnt2.json: no such level file"},
      {_content.string(), "expected a level file, got a directory"},
      {"fifo.json", "fifo.json: expected a level file, got a FIFO (named pipe)"},
      {"/dev/zero", "/dev/zero: expected a level file, got a character device"},
      {"faulty.json", "faulty.json: /"},
      {"huge.json", "huge.json: /: expected a level file of at most 1048576 bytes (1 MiB), got 2097154 bytes"},
      {(_content / "levels" / "README.md").string(), "README.md: expected a JSON text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const Outcome run = Run(_dir, Game("--level '" + c.level + "'"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(fs::exists(_dir / "data")) << "the store was opened";
  }
}

TEST_F(LevelOption, TheBalanceToolTakesALevelPathFromAnyFolder) {
  // Run starts in _dir, so the path is made relative to that folder.
  const std::string level = fs::relative(_content / "levels" / "restaurant2.json", _dir).string();
  // The report goes below _dir so that TearDown removes it with the rest.
  const Outcome run = Run(_dir, "balance --runs 1 --jobs 1 --minutes 0.2 --level '" + level + "' --out '" +
                                    (_dir / "report").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("restaurant2.json"), std::string::npos) << run.out;
}

}  // namespace

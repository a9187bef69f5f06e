// The built game against what the player's own machine can do to it: output options naming the
// save's own files, links and FIFOs where the game reads and writes, endless or enormous content,
// a disk that cut an analytics line, a closed terminal, a killed balance command, and the messages
// of a data directory it cannot use.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "platform/json/JsonReader.h"
#include "platform/store/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using StoreTest::Query;
using VelmoraTest::ProgramRun;
using VelmoraTest::ReadText;
using VelmoraTest::TextLines;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A short run that leaves a save in $DIR/d, then one more option line played on it.
constexpr const char* MakeSave = "\"$VELMORA\" --headless --bot --minutes 0.1 --seed 3 --data-dir \"$DIR/d\" || exit 90; ";

// A copy of the game's content in $DIR/c, to be spoiled by a test.
class MachineRun : public ProgramRun {
protected:
  void CopyContent() { fs::copy(VELMORA_CONTENT_DIR, Path("c"), fs::copy_options::recursive); }
};

TEST_F(MachineRun, AnOutputOptionNamingTheSaveOrALinkOrAFifoIsRefusedAndTheSavePlaysOn) {
  const struct {
    const char* prepare;  // shell commands after the save exists
    const char* options;
    const char* said;
  } cases[] = {
      {"", "--trace \"$DIR/d/prefs.db\"", "that is the save's own file"},
      {"", "--trace \"$DIR/d/prefs.db-wal\"", "that is the save's own file"},
      {"", "--trace \"$DIR/d/../d/prefs.db-shm\"", "that is the save's own file"},
      {"", "--sound-trace \"$DIR/d/velmora.lock\"", "that is the save's own file"},
      {"", "--probe \"$DIR/d/prefs.db\"", "that is the save's own file"},
      {"ln \"$DIR/d/prefs.db\" \"$DIR/hard\";", "--trace \"$DIR/hard\"", "that is the save's own file"},
      {"ln \"$DIR/d/prefs.db\" \"$DIR/shot.png\";", "--screenshot \"$DIR/shot.png\"", "that is the save's own file"},
      {"ln -s \"$DIR/d/prefs.db\" \"$DIR/link\";", "--trace \"$DIR/link\"", "got a symbolic link"},
      {"ln -s \"$DIR/elsewhere\" \"$DIR/link\";", "--trace \"$DIR/link\"", "got a symbolic link"},
      {"mkfifo \"$DIR/fifo\";", "--trace \"$DIR/fifo\"", "got a FIFO"},
      {"mkdir \"$DIR/folder\";", "--sound-trace \"$DIR/folder\"", "got a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    fs::remove_all(Path("d"));
    for (const char* name : {"hard", "shot.png", "link", "fifo", "folder"}) fs::remove_all(Path(name));
    const auto run = Shell(std::string(MakeSave) + c.prepare + " \"$VELMORA\" --headless --bot --minutes 0.2 --seed 4 --data-dir \"$DIR/d\" " + c.options);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(Count(run.err, c.said), 1) << run.err;
    EXPECT_EQ(TextLines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(Query(Path("d/prefs.db").string(), "PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(fs::exists(Path("elsewhere")));
  }
}

TEST_F(MachineRun, ATraceThatCannotBeWrittenEndsTheRunWithAnErrorNamingIt) {
  const auto run = Shell("\"$VELMORA\" --headless --bot --minutes 0.2 --data-dir \"$DIR/d\" --trace /dev/full");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(Count(run.err, "cannot write the trace file /dev/full: No space left on device"), 1) << run.err;
  // The save is whole and written: the failure is the trace's only.
  EXPECT_EQ(Query(Path("d/prefs.db").string(), "PRAGMA integrity_check"), "ok");
}

TEST_F(MachineRun, LinksAndFifosInTheDataDirectoryAreNeverFollowedOrWaitedOn) {
  const struct {
    const char* prepare;
    int exitCode;
    const char* said;
  } cases[] = {
      {"mkfifo \"$DIR/d/analytics.jsonl\"", 0, "Analytics: cannot open " },
      {"ln -s \"$DIR/outside\" \"$DIR/d/analytics.jsonl\"", 0, "analytics.jsonl: is a symbolic link"},
      {"ln -s \"$DIR/outside\" \"$DIR/d/velmora.lock\"", 1, "velmora.lock is a symbolic link"},
      {"mkfifo \"$DIR/d/velmora.lock\"", 1, "expected the lock file"},
      {"mkfifo \"$DIR/d/prefs.db\"", 1, "prefs.db: expected a regular file, got a FIFO"},
      {"ln -s /dev/zero \"$DIR/d/prefs.db\"", 1, "prefs.db: expected a regular file, got a symbolic link"},
      {"ln -s \"$DIR/outside\" \"$DIR/d/prefs.db\"", 1, "never through a link"},
      {"ln -s \"$DIR/outside\" \"$DIR/d/prefs.db-wal\"", 1, "prefs.db-wal: expected a regular file, got a symbolic link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prepare);
    fs::remove_all(Path("d"));
    fs::create_directories(Path("d"));
    // The whole run under a kill after 60 s: a hang is a failure, not a stuck test.
    const auto run = Shell(std::string(c.prepare) + " && timeout -s KILL 60 \"$VELMORA\" --headless --bot --minutes 0.2 --data-dir \"$DIR/d\"");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(Count(run.err, c.said), 1) << run.err;
    EXPECT_FALSE(fs::exists(Path("outside"))) << "written through a link out of the data directory";
  }
}

TEST_F(MachineRun, ALevelListOrLevelThatIsAFifoADeviceOrHugeIsRefusedAtOnce) {
  const struct {
    const char* file;     // in the content folder, taken away and made again by `prepare`
    const char* prepare;  // $F is the file
    const char* said;
  } cases[] = {
      {"levels.json", "mkfifo \"$F\"", "expected a regular file, got a FIFO"},
      {"levels.json", "ln -s /dev/zero \"$F\"", "expected a regular file, got a character device"},
      {"levels.json", "head -c 40000000 /dev/zero | tr \"\\\\0\" \" \" >\"$F\"", "expected a file of at most 1048576 bytes"},
      {"levels/restaurant1.json", "mkfifo \"$F\"", "expected a regular file, got a FIFO"},
      {"looks/looks.json", "mkfifo \"$F\"", "expected a regular file, got a FIFO"},
      {"levels/restaurant1.json", "ln -s /dev/zero \"$F\"", "expected a file inside the game's content directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.prepare);
    fs::remove_all(Path("c"));
    CopyContent();
    fs::remove(Path("c") / c.file);
    const auto run = Shell("F=\"$DIR/c/" + std::string(c.file) + "\"; " + c.prepare +
                           " && VELMORA_CONTENT=\"$DIR/c\" timeout -s KILL 60 \"$VELMORA\" --headless --minutes 0.1 --data-dir \"$DIR/d\"");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_GE(Count(run.err, c.said), 1) << run.err;
  }
}

TEST_F(MachineRun, ANumberOfTooManyDigitsInALevelIsAShortFaultNamingTheFile) {
  const std::string level = ReadText(fs::path(VELMORA_CONTENT_DIR) / "levels/restaurant1.json");
  const std::string price = "{ \"price\": \"35\"";
  ASSERT_NE(level.find(price), std::string::npos);
  const struct {
    std::string value;
    const char* said;
  } cases[] = {
      // A price as a text of digits: the member is named.
      {"\"" + std::string(500000, '7') + "\"", "expected a number of at most 100 digits, got 500000 characters"},
      // As a JSON number too long for any float: the parser's own fault, cut short.
      {std::string(500000, '7'), "number overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    std::string spoiled = level;
    spoiled.replace(spoiled.find(price), price.size(), "{ \"price\": " + c.value);
    std::ofstream(Path("digits.json"), std::ios::binary | std::ios::trunc) << spoiled;
    const auto run = Shell("\"$VELMORA\" --headless --minutes 0.1 --data-dir \"$DIR/d\" --level \"$DIR/digits.json\"");
    EXPECT_EQ(run.exitCode, 1) << run.err.substr(0, 2000);
    EXPECT_EQ(Count(run.err, "\ndigits.json: "), 1) << run.err.substr(0, 2000);
    EXPECT_EQ(Count(run.err, c.said), 1) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 1000u) << run.err.substr(0, 2000);
  }
}

TEST_F(MachineRun, AnAnalyticsLineCutOffByAFullDiskIsDroppedAtTheNextStart) {
  fs::create_directories(Path("d"));
  const std::string whole = R"({"call":"TutorialStep","name":"First","number":0})";
  std::ofstream(Path("d/analytics.jsonl"), std::ios::binary) << whole << "\n" << R"({"call":"LevelSta)";
  const auto run = Shell("\"$VELMORA\" --headless --bot --minutes 0.2 --seed 3 --data-dir \"$DIR/d\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = TextLines(ReadText(Path("d/analytics.jsonl")));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], whole);
  for (const std::string& line : lines) {
    EXPECT_NO_THROW(Platform::JsonReader::Parse(line)) << line;
  }
  EXPECT_EQ(ReadText(Path("d/analytics.jsonl")).back(), '\n');
}

TEST_F(MachineRun, AClosedTerminalEndsTheGameLikeAPoliteKill) {
  // SIGHUP once the store is open: the game stops, flushes and checkpoints its store, and reports.
  const auto run = Shell(
      "\"$VELMORA\" --headless --bot --minutes 100000 --report json --data-dir \"$DIR/d\" & game=$!; "
      "until [ -s \"$DIR/d/prefs.db-wal\" ] || ! kill -0 $game 2>/dev/null; do sleep 0.01; done; "
      "kill -HUP $game; wait $game");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Count(run.out, "\"frames\":"), 1) << run.out;
  // The last connection's close checkpointed the journal into the main file and removed it.
  EXPECT_FALSE(fs::exists(Path("d/prefs.db-wal")));
  EXPECT_EQ(Query(Path("d/prefs.db").string(), "PRAGMA integrity_check"), "ok");
}

TEST_F(MachineRun, KillingTheBalanceCommandEndsItsGames) {
  // Two games of 100000 minutes; once both have their store open the command is killed outright.
  // Each game then ends by itself through its own stop (its report is written); the wait is
  // bounded only so that a game that plays on fails this test instead of hanging it.
  const auto run = Shell(
      "\"$VELMORA\" balance --runs 2 --jobs 2 --minutes 100000 --out \"$DIR/b\" >/dev/null 2>&1 & balance=$!; "
      "open() { [ -s \"$DIR\"/b/runs/*/seed-1/data/prefs.db-wal ] && [ -s \"$DIR\"/b/runs/*/seed-2/data/prefs.db-wal ]; }; "
      "until open || ! kill -0 $balance 2>/dev/null; do sleep 0.01; done; "
      "games=$(pgrep -P $balance); kill -KILL $balance; wait $balance; "
      "reported() { [ -s \"$DIR\"/b/runs/*/seed-1/report.json ] && [ -s \"$DIR\"/b/runs/*/seed-2/report.json ]; }; "
      "n=0; until reported || [ $n -ge 6000 ]; do sleep 0.01; n=$((n+1)); done; "
      "reported && echo ended; kill -KILL $games 2>/dev/null; true");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "ended\n") << "the games played on after their balance command was killed";
}

TEST_F(MachineRun, ADataDirectoryTheGameCannotUseSaysWhy) {
  const struct {
    const char* prepare;
    const char* user;  // run as nobody where the case needs a user who cannot write
    const char* said;
  } cases[] = {
      // The test's own folder is private to its owner; nobody must reach d to find it unwritable.
      {"chmod 755 \"$DIR\" && mkdir -m 555 \"$DIR/d\"", "nobody", "is not writable (cannot make the lock file"},
      {"ln -s \"$DIR/gone\" \"$DIR/d\"", "", "which does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prepare);
    fs::remove_all(Path("d"));
    const std::string as = *c.user && ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const auto run = Shell(std::string(c.prepare) + " && " + as + "\"$VELMORA\" --headless --minutes 0.1 --data-dir \"$DIR/d\"");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(Count(run.err, c.said), 1) << run.err;
    EXPECT_EQ(Count(run.err, "No such file or directory"), 0) << run.err;
    EXPECT_EQ(Count(run.err, "File exists"), 0) << run.err;
  }
}

TEST_F(MachineRun, AStartWithoutADisplayLeavesNothingInTheDataDirectory) {
  fs::create_directories(Path("d"));
  const auto run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \"$VELMORA\" --minutes 0.1 --data-dir \"$DIR/d\"");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(Count(run.err, "No display to open the game window on"), 1) << run.err;
  EXPECT_TRUE(fs::is_empty(Path("d")));
}

TEST_F(MachineRun, TheWindowPlaysOnWhenTheClockStepsBackOrForwardByDays) {
  // libfaketime moves the game's clock (steady_clock too) by what the file says, read at every look.
  // Once the game has played an effect (its frames run), the clock jumps; the game must still end
  // after its 6 s of game time. The kill after 120 s only turns a frozen game into a failure.
  for (const char* step : {"-30d", "+30d"}) {
    SCOPED_TRACE(step);
    fs::remove_all(Path("d"));
    fs::remove(Path("sounds.jsonl"));
    const auto run = Shell(
        "lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1); [ -n \"$lib\" ] || exit 77; "
        "command -v xvfb-run >/dev/null || exit 77; echo +0 >\"$DIR/clock\"; "
        "xvfb-run -a -n $(($$ % 500 + 200)) sh -c \"timeout -s KILL 120 env LD_PRELOAD=$lib "
        "FAKETIME_TIMESTAMP_FILE=\\\"$DIR/clock\\\" FAKETIME_NO_CACHE=1 \\\"$VELMORA\\\" --bot --mute --minutes 0.1 --report json --data-dir \\\"$DIR/d\\\" "
        "--sound-trace \\\"$DIR/sounds.jsonl\\\" & game=\\$!; "
        "until [ -s \\\"$DIR/sounds.jsonl\\\" ] || ! kill -0 \\$game 2>/dev/null; do sleep 0.01; done; "
        "echo " + std::string(step) + " >\\\"$DIR/clock\\\"; wait \\$game\"");
    if (run.exitCode == 77) GTEST_SKIP() << "needs libfaketime (Debian package faketime) and xvfb-run";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.out, "\"frames\":"), 1) << run.out;
  }
}

TEST_F(MachineRun, ABalanceOfNoRunsIsAShortUsageError) {
  const auto run = Shell("\"$VELMORA\" balance --runs 0 --out \"$DIR/b\"");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_EQ(Count(run.err, "--runs: Value 0 not in range 1 to 100000"), 1) << run.err;
  EXPECT_LT(run.err.size(), 200u) << run.err;
}

TEST_F(MachineRun, ABrokenFirstRestaurantIsAnErrorHeadlessAtOnceAndInTheWindowWhenItCloses) {
  CopyContent();
  std::ofstream(Path("c/levels/restaurant1.json"), std::ios::binary) << "{\"broken\":";
  const std::string fault = "Scene 'content/levels/restaurant1.json' is not opened: restaurant1.json: expected a JSON text";
  {
    const auto run = Shell("VELMORA_CONTENT=\"$DIR/c\" \"$VELMORA\" --headless --minutes 1 --data-dir \"$DIR/d\"");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(Count(run.err, "velmora: " + fault), 1) << run.err;
  }
  // In the window the fault stays on screen until the window closes (here: its minutes run out).
  const auto run = Shell(
      "command -v xvfb-run >/dev/null || exit 99; VELMORA_CONTENT=\"$DIR/c\" xvfb-run -a -n $(($$ % 500 + 200)) "
      "\"$VELMORA\" --minutes 0.05 --mute --data-dir \"$DIR/w\"");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(Count(run.err, "velmora: " + fault), 1) << run.err;
}

TEST_F(MachineRun, TheLayoutToolNamesEachFaultOfABrokenLevelOnceWithItsPath) {
  std::string level = ReadText(fs::path(VELMORA_CONTENT_DIR) / "levels/restaurant1.json");
  const std::string camera = "\"camera\"";
  ASSERT_NE(level.find(camera), std::string::npos);
  level.replace(level.find(camera), camera.size(), "\"kamera\"");
  std::ofstream(Path("faulty.json"), std::ios::binary) << level;
  const auto run = Shell("\"" + std::string(VELMORA_LAYOUT) + "\" \"$DIR/faulty.json\"");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const std::string path = Path("faulty.json").string();
  EXPECT_EQ(Count(run.out, path + ": /camera: expected the camera (an object), got nothing"), 1) << run.out;
  EXPECT_EQ(Count(run.out, path + ": /kamera: "), 1) << run.out;
  EXPECT_EQ(Count(run.out, "no camera"), 0) << run.out;
  EXPECT_EQ(Count(run.out, "content/levels/"), 0) << run.out;
  EXPECT_EQ(run.err, "");
}

}  // namespace

// `velmora balance` as a designer starts it from a shell: seeded games in parallel processes, the
// report and the chart, every run's files, and the answers to wrong options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so a test that
// compares two files must also check that one of them has content.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A report line's value as text: a string, a number's literal, true or false.
std::string ScalarText(const Platform::JsonValue& value) {
  // Numbers are given as their literal, so 30 and 30.0 count as different texts. Kinds other than
  // string, number and bool all give "?", so two of those compare as equal whatever they hold.
  switch (value.GetKind()) {
    case Platform::JsonValue::Kind::String: return value.AsString();
    case Platform::JsonValue::Kind::Number: return value.NumberText();
    case Platform::JsonValue::Kind::Bool: return value.AsBool() ? "true" : "false";
    default: return "?";
  }
}

// Gives each test a folder of its own, named after the process id and the test, so tests running
// at the same time in separate processes do not share files. Each call of Balance replaces _out
// and _err, which therefore describe the latest run only.
class BalanceCommand : public ::testing::Test {
protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("velmora-balance-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run that was cut short is
    // cleared first.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Runs `velmora balance <args>` from `folder` (level paths are relative to it), by default the
  // repository's own.
  int Balance(const std::string& args, const fs::path& folder = VELMORA_SOURCE_DIR) {
    // The paths added here are put in single quotes, but args goes to the shell as it stands, so
    // callers quote the paths they pass. Input comes from /dev/null, so the command cannot sit
    // waiting for a terminal.
    const std::string command = "cd '" + folder.string() + "' && '" + std::string(VELMORA_EXECUTABLE) +
                                "' balance " + args + " >'" + (_dir / "out.txt").string() + "' 2>'" +
                                (_dir / "err.txt").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    _out = ReadFile(_dir / "out.txt");
    _err = ReadFile(_dir / "err.txt");
    // system() returns a wait status, not the exit code: a command that exits with 2 typically
    // arrives as 512 and is unpacked to 2 here. -1 means the shell itself did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path _dir;
  std::string _out;
  std::string _err;
};

TEST_F(BalanceCommand, PlaysTheSeedsInParallelAndWritesTheReportAndTheChart) {
  const fs::path out = _dir / "report";
  ASSERT_EQ(Balance("--runs 2 --minutes 1 --jobs 2 --first-seed 5 --level content/levels/restaurant2.json --out '" +
                    out.string() + "'"),
            0)
      << _err;
  EXPECT_NE(_out.find("content/levels/restaurant2.json: 2 runs of 1 min"), std::string::npos) << _out;

  const Platform::JsonValue report = Platform::JsonReader::Parse(ReadFile(out / "report.json"));
  EXPECT_EQ(report.Member("level").AsString(), "content/levels/restaurant2.json");
  EXPECT_EQ(report.Member("runs").AsInt(), 2);
  EXPECT_EQ(report.Member("failed_seeds").Size(), 0u);
  ASSERT_EQ(report.Member("per_minute").Size(), 2u) << "the start and the end of the one minute";
  const Platform::JsonValue& start = report.Member("per_minute").Items()[0];
  EXPECT_EQ(start.Member("coins").Member("runs").AsInt(), 2);
  // The literal is compared, so this also pins the one decimal place in the report.
  EXPECT_EQ(start.Member("coins").Member("median").NumberText(), "30.0") << "a fresh wallet holds the 30 start coins";
  ASSERT_EQ(report.Member("seeds").Size(), 2u);
  // Seeds count up from --first-seed, so 5 with two runs gives 5 and 6, listed in that order even
  // though the games run in parallel.
  EXPECT_EQ(report.Member("seeds").Items()[0].Member("seed").AsInt(), 5);
  EXPECT_EQ(report.Member("seeds").Items()[1].Member("seed").AsInt(), 6);
  EXPECT_FALSE(report.Member("runaway").AsBool());
  EXPECT_FALSE(report.Member("dead_end").AsBool());

  const std::string svg = ReadFile(out / "report.svg");
  // rfind with position 0 can match only at the very start, so nothing may come before the svg
  // tag.
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("content/levels/restaurant2.json"), std::string::npos);
  // Every run keeps its own device, trace and report line.
  for (const char* seed : {"seed-5", "seed-6"}) {
    // The folder under runs is the level file's name without its extension, then one folder per
    // seed.
    const fs::path run = out / "runs" / "restaurant2" / seed;
    EXPECT_TRUE(fs::is_directory(run / "data")) << seed;
    EXPECT_GT(fs::file_size(run / "trace.jsonl"), 0u) << seed;
    EXPECT_NE(ReadFile(run / "report.json").find("\"level\":\"content/levels/restaurant2.json\""), std::string::npos) << seed;
  }
}

// --threads plays the same games in engine worlds of one process: every run's trace and the report
// built from them are the processes' own, byte for byte, and each report line differs only in the
// wall-clock times.
TEST_F(BalanceCommand, TheSeedsOnThreadsPlayTheSameGamesAsProcesses) {
  const fs::path processes = _dir / "processes";
  const fs::path threads = _dir / "threads";
  // The string ends after --out so that each call can append its own quoted folder. No level is
  // named, and the runs then land under "start".
  const std::string common = "--runs 3 --minutes 2 --jobs 3 --first-seed 11 --out ";
  ASSERT_EQ(Balance(common + "'" + processes.string() + "'"), 0) << _err;
  ASSERT_EQ(Balance(common + "'" + threads.string() + "' --threads"), 0) << _err;
  // The two calls write to different folders, so this equality also requires that the report does
  // not contain its output path.
  EXPECT_EQ(ReadFile(threads / "report.json"), ReadFile(processes / "report.json"));
  const char* timings[] = {"wall_seconds", "first_frame_seconds"};
  for (const char* seed : {"seed-11", "seed-12", "seed-13"}) {
    const fs::path a = processes / "runs" / "start" / seed;
    const fs::path b = threads / "runs" / "start" / seed;
    const std::string trace = ReadFile(a / "trace.jsonl");
    // Without this check, two missing traces would both read as empty and pass as equal.
    EXPECT_FALSE(trace.empty()) << seed;
    EXPECT_EQ(ReadFile(b / "trace.jsonl"), trace) << seed;
    const Platform::JsonValue alone = Platform::JsonReader::Parse(ReadFile(a / "report.json"));
    const Platform::JsonValue beside = Platform::JsonReader::Parse(ReadFile(b / "report.json"));
    // Stops the test on a different member count, because the loop below uses one index for both
    // reports. Members must also come in the same order.
    ASSERT_EQ(beside.Size(), alone.Size()) << seed;
    for (std::size_t i = 0; i < alone.Size(); ++i) {
      const std::string& member = alone.MemberName(i);
      EXPECT_EQ(beside.MemberName(i), member) << seed;
      if (std::find(std::begin(timings), std::end(timings), member) != std::end(timings)) continue;
      EXPECT_EQ(ScalarText(beside.Items()[i]), ScalarText(alone.Items()[i])) << seed << " " << member;
    }
  }
}

TEST_F(BalanceCommand, WrongOptionsAreUsageErrors) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--runs 2 --minutes 1 --level content/levels/nowhere.json", "no level file content/levels/nowhere.json"},
      {"--runs 0 --minutes 1", "--runs"},
      {"--runs 1 --minutes -3", "--minutes"},
      {"--runs 1 --minutes 1 --wobble", "wobble"},
  };
  for (const Case& c : cases) {
    // Exit code 2 marks a usage error, while a game that fails gives 1. The cases share the folder
    // x, so each one must leave it without a report for the next check to mean anything.
    EXPECT_EQ(Balance(std::string(c.args) + " --out '" + (_dir / "x").string() + "'"), 2) << c.args;
    EXPECT_NE(_err.find(c.message), std::string::npos) << c.args << ": " << _err;
    EXPECT_FALSE(fs::exists(_dir / "x" / "report.json")) << c.args;
  }
}

TEST_F(BalanceCommand, ARunOnABrokenLevelFileFailsInsteadOfMeasuringAnotherLevel) {
  // A game folder of its own whose level file has faults: the game refuses to play it, and the run
  // counts as failed instead of measuring some other level.
  const fs::path game = _dir / "game";
  const fs::path source = fs::path(VELMORA_SOURCE_DIR) / "content";
  fs::create_directories(game / "content" / "levels");
  fs::copy_file(source / "levels.json", game / "content" / "levels.json");
  fs::copy_file(source / "levels" / "restaurant1.json", game / "content" / "levels" / "restaurant1.json");
  {
    std::ofstream file(game / "content" / "levels" / "broken.json");
    file << "{\"name\": \"no floor\"}\n";
  }
  // The relative --out is resolved against the game folder, which Balance enters first. The level
  // file exists, so the options are accepted and the failure comes from the run: 1, not 2.
  EXPECT_EQ(Balance("--runs 1 --minutes 0.2 --level content/levels/broken.json --out report", game), 1);
  EXPECT_NE(_err.find("seed 1: the game ended with code 1"), std::string::npos) << _err;
  const std::string log = ReadFile(game / "report" / "runs" / "broken" / "seed-1" / "log.txt");
  EXPECT_NE(log.find("broken.json: /"), std::string::npos) << log;
  const Platform::JsonValue report = Platform::JsonReader::Parse(ReadFile(game / "report" / "report.json"));
  // Only games that finished count as runs, so one requested run that failed gives 0 here and one
  // entry in failed_seeds.
  EXPECT_EQ(report.Member("runs").AsInt(), 0);
  ASSERT_EQ(report.Member("failed_seeds").Size(), 1u);
  // No --first-seed was given, so the seeds start at 1.
  EXPECT_EQ(report.Member("failed_seeds").Items()[0].AsInt(), 1);
}

}  // namespace

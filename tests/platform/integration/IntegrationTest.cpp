// The integration layer: the file sink's exact lines, appending across runs, failures that must not stop
// play, the recording layer and the global accessor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/integration/Integration.h"
#include "platform/integration/IntegrationCall.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/integration/NoopIntegration.h"
#include "platform/integration/RecordingIntegration.h"
#include "platform/json/JsonReader.h"

using namespace Platform;

namespace {

// A folder of its own for one test, deleted when the object goes out of scope. Declare it before
// any sink that writes into it: locals are destroyed in reverse order, so the sink closes its file
// before the folder is removed.
class TempDir {
public:
  TempDir() {
    // The name joins the seed and the running test's name, so different tests of this file use
    // different folders. current_test_info() is null outside a running test, so a TempDir has to
    // be created inside a test body.
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-integration-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; since the sink appends,
    // old lines would otherwise show up in the results.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// Binary mode keeps a stray carriage return visible in the compared text. The newline that ends
// the last line adds no empty entry, and a file that can't be opened reads as no lines.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Keeps the line endings, so a test can check that the final newline has been written too.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Collects error lines while it lives. The installed sink holds this object's address, so it must
// stay where it was built, and the destructor has to take the sink out before that address goes
// stale.
struct LogCapture {
  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
      // The view is copied into a string of its own, because the text behind it need not outlive
      // the call. Other levels are dropped, so the tests count errors alone.
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetSink({}); }
  std::vector<std::string> errors;
};

}  // namespace

TEST(JsonLinesIntegration, WritesOneCompactObjectPerCallWithItsExactArguments) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  {
    // The inner block ends the sink's life before the file is read.
    JsonLinesIntegration sink(file.string());
    sink.LevelStart("Level_001", true, "", "");
    sink.LevelFinished("Level_001", LevelResult::Win, "", "", "");
    sink.LevelFinished("Level_002", LevelResult::ManualRestart, "quit", "boss", "endless");
    sink.TutorialStep("SeatGuest", 2);
    sink.CheckAndFixDependenciesAsync();
  }
  // Whole lines are compared as text, which pins key order, the absence of spaces, enum values
  // written by name, and empty arguments kept as "" rather than left out. A call without arguments
  // still gets its line.
  const std::vector<std::string> expected = {
      R"({"call":"LevelStart","level":"Level_001","measureFps":true,"skin":"","gameType":""})",
      R"({"call":"LevelFinished","level":"Level_001","result":"Win","reason":"","enemy":"","gameType":""})",
      R"({"call":"LevelFinished","level":"Level_002","result":"ManualRestart","reason":"quit","enemy":"boss","gameType":"endless"})",
      R"({"call":"TutorialStep","name":"SeatGuest","number":2})",
      R"({"call":"CheckAndFixDependenciesAsync"})",
  };
  EXPECT_EQ(ReadLines(file), expected);
}

TEST(JsonLinesIntegration, EachLineIsFlushedBeforeTheCallReturns) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  JsonLinesIntegration sink(file.string());
  sink.TutorialStep("Buy", 0);
  // The sink is still open: a crash now must not lose the line.
  EXPECT_EQ(ReadAll(file), "{\"call\":\"TutorialStep\",\"name\":\"Buy\",\"number\":0}\n");
}

TEST(JsonLinesIntegration, AppendsToWhatAnEarlierRunWrote) {
  TempDir dir;
  // The two folders in between don't exist yet, so the sink has to create them. Each sink below is
  // a temporary that dies at the end of its statement, which makes the two writes act like
  // separate runs.
  const auto file = dir / "nested" / "folder" / "analytics.jsonl";
  { JsonLinesIntegration(file.string()).TutorialStep("First", 0); }
  { JsonLinesIntegration(file.string()).TutorialStep("Second", 1); }
  const auto lines = ReadLines(file);
  // Asserted, not expected: the lines below index into the vector and would read past its end if
  // one were missing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(JsonReader::Parse(lines[0]).Member("name").AsString(), "First");
  EXPECT_EQ(JsonReader::Parse(lines[1]).Member("name").AsString(), "Second");
}

TEST(JsonLinesIntegration, ArgumentsWithQuotesLineBreaksAndUnicodeStayOneValidLine) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  // Holds a quote, a line break, a tab, a backslash and UTF-8 characters of two and three bytes. A
  // raw line break in the output would split one record in two, so the count of two lines below
  // proves it was escaped.
  const std::string tricky = "a \"quoted\"\nname\t\\ caf\xC3\xA9 \xE2\x9C\x93";
  {
    JsonLinesIntegration sink(file.string());
    sink.TutorialStep(tricky, -1);
    sink.LevelStart(tricky, false, tricky, tricky);
  }
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  const JsonValue step = JsonReader::Parse(lines[0]);
  EXPECT_EQ(step.Member("name").AsString(), tricky);
  EXPECT_EQ(step.Member("number").AsInt(), -1);
  const JsonValue start = JsonReader::Parse(lines[1]);
  EXPECT_EQ(start.Member("level").AsString(), tricky);
  EXPECT_FALSE(start.Member("measureFps").AsBool());
  EXPECT_EQ(start.Member("gameType").AsString(), tricky);
}

TEST(JsonLinesIntegration, AnUnwritablePathIsLoggedOnceAndDoesNotStopPlay) {
  TempDir dir;
  // A folder where the file should be: it can never be opened for writing.
  const auto blocked = dir / "analytics.jsonl";
  // The folder takes the file's own name.
  std::filesystem::create_directories(blocked);
  // Installed before the sink is built, so an error logged by the constructor is caught as well.
  LogCapture log;
  JsonLinesIntegration sink(blocked.string());
  EXPECT_FALSE(sink.IsOpen());
  EXPECT_NO_THROW(sink.LevelStart("Level_001", true, "", ""));
  EXPECT_NO_THROW(sink.TutorialStep("x", 0));
  // One failed open and two calls together give a single error: a broken sink must not fill the
  // log on each event. The message has to name the path, or nobody could tell which file failed.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(blocked.string()), std::string::npos);
}

TEST(JsonLinesIntegration, DependencyCheckAnswersAvailable) {
  TempDir dir;
  JsonLinesIntegration sink((dir / "a.jsonl").string());
  // get() waits for the answer, so the test also shows that the result does arrive.
  EXPECT_EQ(sink.CheckAndFixDependenciesAsync().get(), DependencyStatus::Available);
}

TEST(RecordingIntegration, KeepsCallsInOrderWithTheirArguments) {
  RecordingIntegration recording;
  // Each argument has its own letter, so two swapped fields would be noticed.
  recording.LevelFinished("Level_004", LevelResult::Lose, "r", "e", "g");
  recording.TutorialStep("Cook", 3);
  recording.LevelStart("Level_005", true, "s", "");
  ASSERT_EQ(recording.Calls().size(), 3u);
  const IntegrationCall& finished = recording.Calls()[0];
  EXPECT_EQ(finished.kind, IntegrationCall::Kind::LevelFinished);
  EXPECT_EQ(finished.level, "Level_004");
  EXPECT_EQ(finished.result, LevelResult::Lose);
  EXPECT_EQ(finished.reason, "r");
  EXPECT_EQ(finished.enemy, "e");
  EXPECT_EQ(finished.gameType, "g");
  EXPECT_EQ(recording.Calls()[1].ToJson(), R"({"call":"TutorialStep","name":"Cook","number":3})");
  // Picks calls by kind: of the three recorded, just the last is a LevelStart.
  const auto starts = recording.CallsOf(IntegrationCall::Kind::LevelStart);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].level, "Level_005");
  EXPECT_TRUE(starts[0].measureFps);
  EXPECT_EQ(starts[0].skin, "s");
}

TEST(Integration, InstanceIsUsableBeforeAnythingIsSetAndSetNullRestoresTheSilentLayer) {
  // The layer is global to the process and an earlier test may have set one, so the test first
  // puts it into the unset state.
  Integration::Set(nullptr);
  EXPECT_NE(dynamic_cast<NoopIntegration*>(&Integration::Instance()), nullptr);
  EXPECT_NO_THROW(Integration::Instance().LevelStart("Level_001", true, "", ""));

  // The test keeps its own shared pointer, so the recording can still be read after the global
  // accessor has let go of it.
  auto recording = std::make_shared<RecordingIntegration>();
  Integration::Set(recording);
  Integration::Instance().TutorialStep("Step", 7);
  ASSERT_EQ(recording->Calls().size(), 1u);
  EXPECT_EQ(recording->Calls()[0].number, 7);

  Integration::Set(nullptr);
  Integration::Instance().TutorialStep("Ignored", 8);
  // Still one call: step 8 went to the silent layer. The Set(nullptr) above also leaves the global
  // clean for later tests.
  EXPECT_EQ(recording->Calls().size(), 1u);
  EXPECT_NE(dynamic_cast<NoopIntegration*>(&Integration::Instance()), nullptr);
}

TEST(JsonLinesIntegration, AFullFileMovesAsideAndANewOneBegins) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  const auto old = dir / "analytics.jsonl.1";
  // Four lines take 4 × 47 = 188 bytes; a fifth would make 235 and pass the limit. The steps all
  // have two digits, so each line has the same size.
  constexpr long MaxBytes = 200;
  const std::string oneStep = IntegrationCall::MakeTutorialStep("S", 10).ToJson() + "\n";  // 47 bytes
  {
    JsonLinesIntegration sink(file.string(), MaxBytes);
    EXPECT_EQ(sink.OldPath(), old.string());
    for (int i = 10; i < 20; ++i) sink.TutorialStep("S", i);
  }
  // Four lines fit in 200 bytes, the fifth begins a new file: 10..13 and 14..17 moved aside in turn.
  ASSERT_EQ(oneStep.size(), 47u);
  // Just one old file is kept. When 14..17 are moved aside they replace 10..13, which are gone for
  // good.
  EXPECT_EQ(ReadLines(old), (std::vector<std::string>{R"({"call":"TutorialStep","name":"S","number":14})",
                                                      R"({"call":"TutorialStep","name":"S","number":15})",
                                                      R"({"call":"TutorialStep","name":"S","number":16})",
                                                      R"({"call":"TutorialStep","name":"S","number":17})"}));
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{R"({"call":"TutorialStep","name":"S","number":18})",
                                                       R"({"call":"TutorialStep","name":"S","number":19})"}));
  // A later run counts what the file already holds: two more lines fit, the third moves it aside.
  {
    // Starts from the 94 bytes of steps 18 and 19. Steps 20 and 21 bring it to 188, and 22 would
    // make 235, so 18..21 move aside and 22 stands alone. A sink that counted from zero would let
    // the file grow past the limit after a restart.
    JsonLinesIntegration sink(file.string(), MaxBytes);
    for (int i = 20; i < 23; ++i) sink.TutorialStep("S", i);
  }
  EXPECT_EQ(ReadLines(old).size(), 4u);
  EXPECT_EQ(JsonReader::Parse(ReadLines(old).back()).Member("number").AsInt(), 21);
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{R"({"call":"TutorialStep","name":"S","number":22})"}));
  EXPECT_LE(static_cast<long>(std::filesystem::file_size(file)), MaxBytes);
  EXPECT_LE(static_cast<long>(std::filesystem::file_size(old)), MaxBytes);
}

TEST(JsonLinesIntegration, ALineLongerThanTheLimitIsStillWrittenWhole) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  // The name alone is three times the limit of 100, so no file could hold this line within it. It
  // is neither cut nor dropped.
  const std::string name(300, 'x');
  {
    JsonLinesIntegration sink(file.string(), 100);
    sink.TutorialStep(name, 0);
    sink.TutorialStep(name, 1);
  }
  // The second line finds the file already over the limit and moves it aside, so each file ends up
  // holding one line.
  ASSERT_EQ(ReadLines(file).size(), 1u);
  EXPECT_EQ(JsonReader::Parse(ReadLines(file)[0]).Member("number").AsInt(), 1);
  EXPECT_EQ(JsonReader::Parse(ReadLines(dir / "analytics.jsonl.1")[0]).Member("name").AsString(), name);
}

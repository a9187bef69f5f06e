// Analytics through the built program: a run writes its calls, one JSON line each with the exact
// arguments, to analytics.jsonl in the data directory, and the next run goes on from there.
#include "ProgramRun.h"

#include "platform/json/JsonReader.h"

namespace {

using VelmoraTest::ProgramRun;
using VelmoraTest::TextLines;

std::vector<std::string> Calls(const std::vector<std::string>& lines, const std::string& call) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (Platform::JsonReader::Parse(line).Member("call").AsString() == call) found.push_back(line);
  }
  return found;
}

TEST_F(ProgramRun, ABotRunWritesItsAnalyticsCallsToTheDataDirectory) {
  // Two and a half minutes of play: the start, two full minutes and the tutorial's first stages.
  auto run = Shell("\"$VELMORA\" --headless --bot --seed 1 --minutes 2.5 --data-dir \"$DIR/data\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = TextLines(VelmoraTest::ReadText(Path("data/analytics.jsonl")));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), R"({"call":"CheckAndFixDependenciesAsync"})");
  EXPECT_EQ(Calls(lines, "LevelStart"),
            (std::vector<std::string>{R"({"call":"LevelStart","level":"Level_001","measureFps":true,"skin":"","gameType":""})",
                                      R"({"call":"LevelStart","level":"Level_002","measureFps":true,"skin":"","gameType":""})",
                                      R"({"call":"LevelStart","level":"Level_003","measureFps":true,"skin":"","gameType":""})"}));
  EXPECT_EQ(Calls(lines, "LevelFinished"),
            (std::vector<std::string>{
                R"({"call":"LevelFinished","level":"Level_001","result":"Win","reason":"","enemy":"","gameType":""})",
                R"({"call":"LevelFinished","level":"Level_002","result":"Win","reason":"","enemy":"","gameType":""})"}));
  const std::vector<std::string> steps = Calls(lines, "TutorialStep");
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0], R"({"call":"TutorialStep","name":"BuyChair","number":0})");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(Platform::JsonReader::Parse(steps[i]).Member("number").AsInt(), static_cast<int>(i)) << steps[i];
  }
  EXPECT_EQ(run.out, "");

  // The next start appends, and its slices go on from the stored number.
  auto again = Shell("\"$VELMORA\" --headless --bot --seed 1 --minutes 0.1 --data-dir \"$DIR/data\"");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const std::vector<std::string> more = TextLines(VelmoraTest::ReadText(Path("data/analytics.jsonl")));
  ASSERT_GT(more.size(), lines.size());
  EXPECT_EQ(Calls(more, "LevelStart").back(),
            R"({"call":"LevelStart","level":"Level_003","measureFps":true,"skin":"","gameType":""})");
}

}  // namespace

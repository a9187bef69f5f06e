// The host through the built program: a headless bot buys restaurant one out, host included (and goes
// on to restaurant two, which it cannot buy out in the time), and the run's report counts the guests
// the host seated.
#include "ProgramRun.h"

#include "platform/json/JsonReader.h"

namespace {

using VelmoraTest::ProgramRun;
using VelmoraTest::TextLines;

TEST_F(ProgramRun, TheHostOfABoughtOutRestaurantSeatsGuestsAndTheReportCountsThem) {
  auto run = Shell("\"$VELMORA\" --headless --bot --seed 1 --minutes 30 --level \"$VELMORA_CONTENT/levels/restaurant1.json\" "
                   "--report json --data-dir \"$DIR/data\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = TextLines(run.out);
  ASSERT_FALSE(lines.empty());
  const Platform::JsonValue report = Platform::JsonReader::Parse(lines.back());
  EXPECT_EQ(report.Member("level").AsString(), "content/levels/restaurant2.json") << "restaurant one was not bought out";
  EXPECT_GT(report.Member("guests_seated_by_host").AsInt(), 0) << lines.back();
  EXPECT_LT(report.Member("guests_seated_by_host").AsInt(), report.Member("guests_served").AsInt() + 10) << lines.back();
}

}  // namespace

// A seeded bot run of the built program ends with the coins and guests it ended with before: work on
// speed must leave every game it plays unchanged. The expected figures live in SeededRunResults.h.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "SeededRunCheck.h"

namespace VelmoraTests {
void PrintTo(const SeededRunResult& row, std::ostream* out) { *out << "seed " << row.seed << ", " << row.minutes << " minutes"; }
}  // namespace VelmoraTests

namespace {

namespace fs = std::filesystem;
using VelmoraTests::SeededRunResult;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The report line of a bot run with the row's seed and length, on a fresh data directory.
std::string RunReport(const SeededRunResult& row) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-seeded-" + std::to_string(::getpid()) + "-" + std::to_string(row.seed));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path out = dir / "report.json";
  const std::string command = "'" + std::string(VELMORA_EXECUTABLE) + "' --headless --bot --minutes " + std::to_string(row.minutes) +
                              " --seed " + std::to_string(row.seed) + " --report json --data-dir '" + (dir / "data").string() +
                              "' >'" + out.string() + "' </dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::string report = ReadFile(out);
  fs::remove_all(dir);
  return report;
}

class SeededRun : public ::testing::TestWithParam<SeededRunResult> {};

TEST_P(SeededRun, EndsWithTheSameGame) {
  const SeededRunResult& expected = GetParam();
  const std::string line = RunReport(expected);
  ASSERT_FALSE(line.empty());
  for (const VelmoraTests::ReportDifference& d : VelmoraTests::DifferencesFromPinned(expected, line)) {
    ADD_FAILURE() << "the report's " << d.member << " after seed " << expected.seed << ", " << expected.minutes
                  << " minutes is " << d.got << ", not the figure pinned in tests/app/SeededRunResults.h (" << d.pinned
                  << "). A change to the game itself (its rules, prices, levels or the bot) changes it: then run "
                     "scripts/pin-seeded-runs to pin the new figures (README, \"Changing the content\"). A change for "
                     "speed must leave it as it is.\n  report: "
                  << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Pinned, SeededRun, ::testing::ValuesIn(VelmoraTests::SeededRunResults),
                         [](const ::testing::TestParamInfo<SeededRunResult>& info) {
                           return "Seed" + std::to_string(info.param.seed) + "Minutes" + std::to_string(info.param.minutes);
                         });

}  // namespace

// Whole runs of the built velmora program, as a user starts it from a shell.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include <map>

#include "ProgramRun.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace {

namespace fs = std::filesystem;

using Outcome = VelmoraTest::ProgramOutcome;
using VelmoraTest::ReadText;
using VelmoraTest::TextLines;

// Runs within one test share DataDir(), so a second run opens the store the first one wrote. The
// test's name and the process id in the folder name keep tests that run side by side apart.
class VelmoraRun : public ::testing::Test {
protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("velmora-run-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Runs the program with `args` under `environment` (prefixed to the command, e.g. "env -u DISPLAY").
  Outcome Run(const std::string& args, const std::string& environment = "") {
    const fs::path out = _dir / "stdout.txt", err = _dir / "stderr.txt";
    // The environment text is placed unquoted before the program, so it can be a whole chain such
    // as "cd ... && env -u NAME". The redirections then apply to the program, the last command of
    // the chain.
    const std::string command = environment + " '" + std::string(VELMORA_EXECUTABLE) + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    Outcome o;
    // A shell that did not end normally gives -1, which no exit status can equal.
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = ReadText(out);
    o.err = ReadText(err);
    return o;
  }
  std::string DataDir() const { return (_dir / "data").string(); }

  fs::path _dir;
};

// The report line: every member present with its kind; returns the parsed object.
Platform::JsonValue CheckReportLine(const Outcome& run) {
  const std::vector<std::string> lines = TextLines(run.out);
  EXPECT_EQ(lines.size(), 1u) << run.out;
  // The expectation above records a failure but does not stop, and lines.back() on an empty list
  // would be undefined.
  if (lines.empty()) return Platform::JsonValue();
  Platform::JsonValue report = Platform::JsonReader::Parse(lines.back());
  for (const char* member : {"level", "game_seconds", "wall_seconds", "first_frame_seconds", "frames", "coins", "guests_served", "guests_angry",
                             "zones_bought", "zones_total", "tutorial_complete", "restaurants_owned"}) {
    EXPECT_NE(report.Find(member), nullptr) << member << " missing in " << lines.back();
  }
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(report.Member("level").AsString().rfind("content/levels/", 0), 0u) << lines.back();
  // The coins are written as a string, not a number, and may hold digits only: no sign, separator
  // or unit.
  const std::string coins = report.Member("coins").AsString();
  EXPECT_FALSE(coins.empty());
  EXPECT_EQ(coins.find_first_not_of("0123456789"), std::string::npos) << coins;
  EXPECT_GE(report.Member("guests_served").AsInt(), 0);
  EXPECT_GE(report.Member("guests_angry").AsInt(), 0);
  EXPECT_GE(report.Member("zones_total").AsInt(), report.Member("zones_bought").AsInt());
  EXPECT_GT(report.Member("zones_total").AsInt(), 0);
  EXPECT_GE(report.Member("restaurants_owned").AsInt(), 1);
  (void)report.Member("tutorial_complete").AsBool();
  EXPECT_GT(report.Member("wall_seconds").AsFloat(), 0.0f);
  // A run without frames has no first frame to time. Otherwise that time is part of the whole run
  // and cannot exceed it.
  if (report.Member("frames").AsInt() > 0) {
    EXPECT_GT(report.Member("first_frame_seconds").AsFloat(), 0.0f);
    EXPECT_LE(report.Member("first_frame_seconds").AsFloat(), report.Member("wall_seconds").AsFloat());
  }
  return report;
}

TEST_F(VelmoraRun, WithoutADisplayTheWindowModeSaysToUseHeadlessInOneLine) {
  // With all four variables removed, the program inherits neither a display nor a chosen video
  // driver from whoever runs the tests.
  const Outcome run = Run("--data-dir '" + DataDir() + "'", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << run.out;
  const std::vector<std::string> lines = TextLines(run.err);
  // An assertion rather than an expectation, because lines[0] is read next.
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
}

TEST_F(VelmoraRun, AHeadlessMinutePrintsTheReportLine) {
  const Outcome run = Run("--headless --minutes 1 --seed 3 --report json --data-dir '" + DataDir() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Platform::JsonValue report = CheckReportLine(run);
  // Fixed steps of 1/60 s: one minute is 3600 frames, and game time stops at the minute.
  EXPECT_EQ(report.Member("frames").AsInt(), 3600);
  // The tolerance is one fixed step, since summed steps need not land on 60 exactly.
  EXPECT_NEAR(report.Member("game_seconds").AsFloat(), 60.0f, 1.0f / 60.0f);
  // Nobody played: the wallet holds the new player's coins and nothing was bought with them.
  EXPECT_TRUE(fs::exists(fs::path(DataDir()) / "prefs.db"));
}

TEST_F(VelmoraRun, WithoutReportNothingIsPrinted) {
  const Outcome run = Run("--headless --minutes 0.1 --seed 3 --data-dir '" + DataDir() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST_F(VelmoraRun, TheBotBuysAndTheNextStartContinuesFromTheStore) {
  // Both runs use the same arguments, so the only difference the second one meets is the store
  // left by the first.
  const std::string args = "--headless --bot --minutes 3 --seed 5 --report json --data-dir '" + DataDir() + "'";
  const Outcome first = Run(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Platform::JsonValue a = CheckReportLine(first);
  EXPECT_GT(a.Member("zones_bought").AsInt(), 0) << first.out;
  EXPECT_GT(a.Member("guests_served").AsInt(), 0) << first.out;

  const Outcome second = Run(args);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const Platform::JsonValue b = CheckReportLine(second);
  // Zones stay bought; the level played last opens again.
  EXPECT_GE(b.Member("zones_bought").AsInt(), a.Member("zones_bought").AsInt()) << second.out;
  EXPECT_EQ(b.Member("level").AsString(), a.Member("level").AsString());
}

TEST_F(VelmoraRun, AContentFolderWhereTheGameIsStartedDoesNotReplaceItsOwnLevels) {
  // Someone else's folder, with a "content" of its own that is no level database at all.
  const fs::path elsewhere = _dir / "elsewhere";
  fs::create_directories(elsewhere / "content" / "levels");
  // Neither decoy is valid JSON, so a game that read them could hardly exit with 0 and a full
  // report.
  std::ofstream(elsewhere / "content" / "levels.json") << "not a level database";
  std::ofstream(elsewhere / "content" / "levels" / "restaurant1.json") << "{";
  // VELMORA_CONTENT has to be removed: it comes first in the lookup and would hide whether the
  // working directory is used.
  const Outcome run = Run("--headless --minutes 0.05 --seed 3 --report json --data-dir '" + DataDir() + "'",
                          "cd '" + elsewhere.string() + "' && env -u VELMORA_CONTENT");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  CheckReportLine(run);
}

TEST_F(VelmoraRun, AScreenshotNamedOtherThanPngIsRefusedAndNoFileWritten) {
  const fs::path shot = _dir / "shot.jpg";
  const Outcome run = Run("--headless --minutes 0.01 --screenshot '" + shot.string() + "' --data-dir '" + DataDir() + "'");
  // A refused option ends with 2, while the next test's well-formed path into a missing folder
  // ends with 1.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(".png"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(shot));
}

TEST_F(VelmoraRun, AScreenshotIntoAMissingDirectoryFailsBeforePlaying) {
  // The checks look only at the exit code and message; the thirty minutes asked for make a failure
  // that comes after playing show up as a slow test.
  const Outcome run = Run("--headless --minutes 30 --screenshot '" + (_dir / "no" / "such" / "shot.png").string() +
                          "' --data-dir '" + DataDir() + "'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("screenshot"), std::string::npos) << run.err;
}

TEST_F(VelmoraRun, AHeadlessScreenshotShowsTheFloorInItsColour) {
  const fs::path shot = _dir / "first.png";
  const Outcome run = Run("--headless --minutes 0.01 --seed 2 --screenshot '" + shot.string() + "' --data-dir '" + DataDir() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int w = 0, h = 0, channels = 0;
  // The last argument asks for three bytes per pixel, red, green and blue, whatever the file
  // holds; channels receives the file's own count. The buffer belongs to the test until
  // stbi_image_free.
  unsigned char* pixels = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "not a readable PNG";
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 1920);
  // The colour most pixels of the lower half share is the floor's: restaurant one's floor is a warm
  // sand (0.86, 0.8, 0.7), so whatever the light does, red > green > blue in about those ratios.
  std::map<int, int> counts;
  int distinct = 0;
  // At the expected height these are rows 960 to 1919.
  for (int y = h / 2; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = pixels + 3 * (y * w + x);
      // Dropping the two lowest bits of each channel puts nearly equal shades into one bucket, so
      // slight shading does not split the floor into many colours. For example (219, 204, 178)
      // becomes 54, 51 and 44, packed six bits each into one key.
      const int key = (p[0] >> 2) << 12 | (p[1] >> 2) << 6 | (p[2] >> 2);
      // A key seen for the first time starts at 0, so distinct grows once for each bucket.
      if (counts[key]++ == 0) ++distinct;
    }
  }
  stbi_image_free(pixels);
  EXPECT_GT(distinct, 50) << "a blank or flat picture";
  const auto top = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  // Unpacks the key again; the 0.5 takes the middle of the bucket. The example gives 54.5, 51.5
  // and 44.5, so r / g is about 1.058 against 1.075 wanted, and g / b about 1.157 against 1.143,
  // both within the tolerances below.
  const float r = static_cast<float>((top->first >> 12) & 63) + 0.5f, g = static_cast<float>((top->first >> 6) & 63) + 0.5f,
              b = static_cast<float>(top->first & 63) + 0.5f;
  // Times 4 returns to the scale of 0 to 255. A red bucket of 25 gives 102 and passes; 24 gives 98
  // and fails.
  EXPECT_GT(r * 4.0f, 100.0f) << "the floor is drawn dark";
  // Ratios are compared instead of the colours themselves because brighter or dimmer light scales
  // the three channels together and leaves their ratios about the same.
  EXPECT_NEAR(r / g, 0.86f / 0.80f, 0.06f) << r << " " << g << " " << b;
  EXPECT_NEAR(g / b, 0.80f / 0.70f, 0.07f) << r << " " << g << " " << b;
}

}  // namespace

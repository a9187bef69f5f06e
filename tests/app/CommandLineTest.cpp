// The executable's options: what each asks for, and the usage errors that stop before the game starts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

using VelmoraApp::CommandLineResult;

// Keeps what one parse returned together with the text of both streams, as plain strings, so a
// test can look at them after the streams are gone.
struct Parsed {
  CommandLineResult result;
  std::string out;
  std::string err;
};

// Runs the real parser on a made-up command line. The arguments come by value because the
// program's name is put in front of them, the place where argv[0] stands. The default directory is
// a parameter, so a test can also pass an empty one.
Parsed Parse(std::vector<std::string> args, const std::string& defaultDir = "/home/ana/.local/share/velmora") {
  args.insert(args.begin(), "velmora");
  // These pointers borrow the strings in args. They are taken only after the insert, which may
  // move the strings, and args must stay unchanged until the parser returns.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  Parsed p;
  p.result = VelmoraApp::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), defaultDir, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, NoOptionsOpensTheWindowWithTheDefaultDataDirectory) {
  const Parsed p = Parse({});
  ASSERT_TRUE(p.result.run) << p.err;
  const auto& o = p.result.options;
  EXPECT_EQ(o.dataDir, "/home/ana/.local/share/velmora");
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.bot);
  EXPECT_FALSE(o.mute);
  EXPECT_FALSE(o.minutes.has_value());
  EXPECT_TRUE(o.screenshot.empty());
  EXPECT_TRUE(o.report.empty());
  EXPECT_FALSE(o.seedGiven);
  EXPECT_EQ(o.windowWidth, 540);
  EXPECT_EQ(o.windowHeight, 960);
}

TEST(CommandLine, EveryOptionReachesTheRun) {
  // The seed is 2^32 - 1, the largest that fits in 32 bits; one more, 4294967296, is among the
  // usage errors below.
  const Parsed p = Parse({"--data-dir", "/tmp/v", "--seed", "4294967295", "--headless", "--minutes", "2.5",
                          "--screenshot", "shot.png", "--mute", "--bot", "--pace", "person", "--report", "json",
                          "--window-size", "844x390"});
  ASSERT_TRUE(p.result.run) << p.err;
  const auto& o = p.result.options;
  EXPECT_EQ(o.dataDir, "/tmp/v");
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_TRUE(o.headless);
  // Has to stop the test when it fails, since the next line dereferences the optional.
  ASSERT_TRUE(o.minutes.has_value());
  EXPECT_DOUBLE_EQ(*o.minutes, 2.5);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_TRUE(o.mute);
  EXPECT_TRUE(o.bot);
  EXPECT_EQ(o.pace, "person");
  EXPECT_EQ(o.report, "json");
  EXPECT_EQ(o.windowWidth, 844);
  EXPECT_EQ(o.windowHeight, 390);
  EXPECT_EQ(o.headlessWidth, 844) << "the headless frame takes the shape too";
  EXPECT_EQ(o.headlessHeight, 390);
}

TEST(CommandLine, UsageErrorsStopBeforeTheGameWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;  // a word the message must contain
  };
  // Minutes and seeds are refused by form as well as by range: 1e3 would be 1000, well within the
  // limit, yet exponents, hex, signs and blanks are errors. For minutes, 0.000 is well formed but
  // still zero, 100000.5 lies just past the limit, and 400 nines are more than a double can hold.
  // An option that ends the line without its value is an error too.
  const Case cases[] = {
      {{"--minutes", "0"}, "minutes"},
      {{"--minutes", "-3"}, "minutes"},
      {{"--minutes", "soon"}, "minutes"},
      {{"--minutes", "nan"}, "at most 100000"},
      {{"--minutes", "inf"}, "at most 100000"},
      {{"--minutes", "0x10"}, "at most 100000"},
      {{"--minutes", "1e3"}, "at most 100000"},
      {{"--minutes", "1e400"}, "at most 100000"},
      {{"--minutes", "+2"}, "at most 100000"},
      {{"--minutes", " 2"}, "at most 100000"},
      {{"--minutes", "2."}, "at most 100000"},
      {{"--minutes", "0.000"}, "at most 100000"},
      {{"--minutes", "100000.5"}, "at most 100000"},
      {{"--minutes", std::string(400, '9')}, "at most 100000"},
      {{"--report", "xml"}, "report"},
      {{"--pace", "snail"}, "pace"},
      {{"--seed", "-1"}, "seed"},
      {{"--seed", "4294967296"}, "seed"},
      {{"--seed", "abc"}, "seed"},
      {{"--seed", "0x10"}, "decimal digits"},
      {{"--seed", "+5"}, "decimal digits"},
      {{"--seed", " 5"}, "decimal digits"},
      {{"--seed", "1e3"}, "decimal digits"},
      {{"--data-dir", ""}, "data-dir"},
      {{"--screenshot", ""}, "screenshot"},
      {{"--screenshot"}, "screenshot"},
      {{"--screenshot", "shot.jpg"}, ".png"},
      {{"--screenshot", "shot.png.jpeg"}, ".png"},
      {{"--screenshot", "png"}, ".png"},
      {{"--capture-food-icons", ""}, "capture-food-icons: the folder name is empty"},
      {{"--capture-food-icons"}, "capture-food-icons"},
      {{"--window"}, "window"},
      {{"--window-size", "390"}, "WIDTHxHEIGHT"},
      {{"--window-size", "x844"}, "WIDTHxHEIGHT"},
      {{"--window-size", "0x844"}, "WIDTHxHEIGHT"},
      {{"--window-size", "9000x844"}, "WIDTHxHEIGHT"},
      {{"--window-size", "39 x844"}, "WIDTHxHEIGHT"},
      {{"--window-size", "-390x844"}, "WIDTHxHEIGHT"},
      {{"extra"}, "extra"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    // Names the failing case in the messages. The checks below are EXPECT, so one bad case does
    // not hide those after it.
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_FALSE(p.result.run) << joined;
    EXPECT_NE(p.result.exitCode, 0) << joined;
    EXPECT_NE(p.err.find(c.mentions), std::string::npos) << joined << "-> " << p.err;
  }
}

// The upper limit itself, 100000, is accepted, and leading zeros change nothing: 007 is 7.
TEST(CommandLine, MinutesAreDecimalNumbersAndTheirErrorStaysShort) {
  const std::pair<const char*, double> accepted[] = {{"1", 1.0}, {"0.5", 0.5}, {"007", 7.0}, {"100000", 100000.0}, {"90.25", 90.25}};
  for (const auto& [text, minutes] : accepted) {
    const Parsed p = Parse({"--minutes", text});
    ASSERT_TRUE(p.result.run) << text << ": " << p.err;
    // A missing value becomes -1, which matches none of the accepted numbers, so it fails the
    // comparison instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(p.result.options.minutes.value_or(-1.0), minutes) << text;
  }
  const Parsed huge = Parse({"--minutes", std::string(400, '9')});
  EXPECT_FALSE(huge.result.run);
  // The bound is half the length of the 400-digit input, so the message cannot repeat that input
  // whole.
  EXPECT_LT(huge.err.size(), 200u) << huge.err;
}

// Only the check of the ending ignores case; the name itself is kept exactly as typed.
TEST(CommandLine, AScreenshotNameEndingInPngInAnyCaseIsTaken) {
  const Parsed p = Parse({"--screenshot", "Shots/FLOOR.PNG"});
  ASSERT_TRUE(p.result.run) << p.err;
  EXPECT_EQ(p.result.options.screenshot, "Shots/FLOOR.PNG");
}

// Read as octal, 010 would give 8; the expected 10 rules that out.
TEST(CommandLine, ASeedWithLeadingZerosIsStillDecimal) {
  const Parsed p = Parse({"--seed", "010"});
  ASSERT_TRUE(p.result.run) << p.err;
  EXPECT_EQ(p.result.options.seed, 10u);
}

// Help does not start the game either, but unlike a usage error it exits with 0 and writes to the
// output stream, not the error stream.
TEST(CommandLine, HelpListsTheOptionsAndStopsWithoutError) {
  const Parsed p = Parse({"--help"});
  EXPECT_FALSE(p.result.run);
  EXPECT_EQ(p.result.exitCode, 0);
  for (const char* option : {"--data-dir", "--seed", "--headless", "--minutes", "--screenshot", "--mute", "--bot",
                             "--pace", "--report"}) {
    EXPECT_NE(p.out.find(option), std::string::npos) << option;
  }
}

// An empty default means there is no directory to fall back on. That is an error only while the
// option is absent, as the second parse shows.
TEST(CommandLine, WithoutAnyDataDirectoryTheUserIsToldToGiveOne) {
  const Parsed none = Parse({}, "");
  EXPECT_FALSE(none.result.run);
  EXPECT_NE(none.result.exitCode, 0);
  EXPECT_NE(none.err.find("--data-dir"), std::string::npos) << none.err;

  const Parsed given = Parse({"--data-dir", "/srv/velmora"}, "");
  ASSERT_TRUE(given.result.run) << given.err;
  EXPECT_EQ(given.result.options.dataDir, "/srv/velmora");
}

TEST(CommandLine, WithoutASeedEachStartDrawsItsOwn) {
  // Two draws of a 32-bit seed agree by chance once in four billion; three agreeing would be a fault.
  const auto a = Parse({}).result.options.seed;
  const auto b = Parse({}).result.options.seed;
  const auto c = Parse({}).result.options.seed;
  // Fails only when all three seeds are equal, so a single chance pair still passes.
  EXPECT_FALSE(a == b && b == c);
}

}  // namespace

// The guests' part of a level file: the shipped first restaurant passes, and each broken variant is
// answered with the file, the JSON path of the fault and what was expected there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelBuilder.h"

namespace {

// Takes the content folder from the environment variable when it is set, else a path relative to
// the working directory. A file that cannot be opened gives an empty string, not an error.
std::string ReadLevel() {
  const char* content = std::getenv("VELMORA_CONTENT");
  std::ifstream file(std::string(content ? content : "content") + "/levels/restaurant1.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Changes the first occurrence only. A missing pattern fails the test but does not stop it, and
// the text comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(GuestLevelFile, TheFirstRestaurantHasNoFault) {
  const std::string level = ReadLevel();
  ASSERT_FALSE(level.empty());
  EXPECT_EQ(VelmoraLevels::LevelBuilder::Standard().Check("restaurant1.json", level), std::vector<std::string>{});
}

// The pattern must match the level file character for character, spacing included, so reformatting
// the JSON breaks these cases.
struct BrokenCase {
  const char* name;
  const char* from;
  const char* to;
  const char* expected;
};

// Each edit keeps the JSON well formed and breaks one rule. Raising a chance from 0.2 to 0.3 takes
// the sum past 1, and the fault is put on that rate, index 1. The area size pattern runs on to the
// exitAreas key because the same size text also stands in the exit area; that tail ties the match
// to the spawn area.
const BrokenCase Cases[] = {
    {"group names a zone that is no chair", R"("r1-zone-chair-w3"])", R"("r1-zone-slot-1"])",
     R"(r1.json: /guests/chairGroups/0/chairs/2: expected the GUID of a zone of kind "chair", got "r1-zone-slot-1")"},
    {"dish count below one", R"("foodCount": { "mode": "twoCurves", "lower": [[0, 2], [1, 3]])",
     R"("foodCount": { "mode": "twoCurves", "lower": [[0, 0.5], [1, 3]])",
     "r1.json: /guests/curves/foodCount: expected a dish count of 1 to 100 at every progress, got 0.500000"},
    {"unknown curve mode", R"("spawnDelay": { "mode": "twoCurves")", R"("spawnDelay": { "mode": "wiggle")",
     R"(r1.json: /guests/curves/spawnDelay/mode: expected one of "constant", "curve", "twoCurves", "twoConstants", got "wiggle")"},
    {"keys out of order", R"("upper": [[0, 9], [1, 4]])", R"("upper": [[0.5, 9], [0.2, 4]])",
     "r1.json: /guests/curves/spawnDelay/upper/1: expected a key later than the one before it"},
    {"pay chances above one", R"({ "value": 3, "chance": 0.2 })", R"({ "value": 3, "chance": 0.3 })",
     "r1.json: /guests/payRates/ordinary/rates/1/chance: expected the chances of the rates to add up to 1 at most"},
    {"no exit area", R"("exitAreas": [ { "position": [6, 0, -10], "size": [1, 1] } ])", R"("exitAreas": [])",
     "r1.json: /guests/exitAreas: expected an array of floor areas, got an empty array"},
    {"fractional area size", R"("size": [1, 1] } ],
    "exitAreas")", R"("size": [1.5, 1] } ],
    "exitAreas")",
     "r1.json: /guests/spawnAreas/0/size: expected two whole numbers of 0 or more [x, z], got an array"},
};

class BrokenGuests : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGuests, IsAnsweredWithFilePathAndExpectation) {
  const BrokenCase& c = GetParam();
  const std::vector<std::string> lines = VelmoraLevels::LevelBuilder::Standard().Check("r1.json", Replace(ReadLevel(), c.from, c.to));
  ASSERT_FALSE(lines.empty()) << c.name;
  bool found = false;
  // One line must equal the expected text in full; further faults beside it are allowed.
  for (const std::string& line : lines) found = found || line == c.expected;
  EXPECT_TRUE(found) << c.name << "\nfirst fault: " << lines.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenGuests, ::testing::ValuesIn(Cases));

TEST(GuestLevelFile, ChairsOrSlotsWithoutGuestsAreAFault) {
  std::string level = ReadLevel();
  // The cut starts at the comma before the key, so none is left dangling.
  const std::size_t guests = level.find(",\n  \"guests\"");
  ASSERT_NE(guests, std::string::npos);
  // Only the brace closing the guests object sits at two spaces; deeper ones are indented further
  // and do not match.
  const std::size_t end = level.find("\n  }", level.find("\"payRates\"", guests));
  ASSERT_NE(end, std::string::npos);
  // The 4 covers the newline, two spaces and brace: with guests at 100 and end at 500, 404
  // characters go.
  level.erase(guests, end + 4 - guests);
  const std::vector<std::string> lines = VelmoraLevels::LevelBuilder::Standard().Check("r1.json", level);
  bool found = false;
  for (const std::string& line : lines) {
    found = found || line == "r1.json: /guests: expected the guests (an object) in a level with chairs or waiting slots, got nothing";
  }
  EXPECT_TRUE(found) << (lines.empty() ? std::string("no fault") : lines.front());
}

}  // namespace

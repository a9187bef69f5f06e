// Broken level files are answered with the file, the JSON path of each fault and what was expected,
// and nothing is built from them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "levels/LevelBuilder.h"
#include "levels/LevelLoader.h"
#include "levels/LevelFileException.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace {

using VelmoraLevels::LevelBuilder;

// A small level that is correct; each case breaks one thing in it.
const std::string GoodLevel = R"({
  "name": "Test bar",
  "floor": { "size": [10, 10], "walkable": [ { "center": [0, 0, -3], "size": [10, 0, 4] } ] },
  "camera": { "position": [0, 12, -10], "lookAt": [0, 0, 0] },
  "wallet": { "currencyID": "Coins" },
  "chefs": [
    { "id": "c1", "name": "Ana", "position": [0, 0, 3],
      "cookingTime": { "guid": "t1", "levels": [ { "price": "0", "seconds": 3.0 }, { "price": "10", "seconds": 2.0 } ] },
      "recipes": [
        { "itemID": "soup", "name": "Soup", "levels": [ { "price": "0", "value": "5" }, { "price": "15", "value": "8" } ] },
        { "itemID": "stew", "name": "Stew", "shape": "bowl", "levels": [ { "price": "20", "value": "9" } ] }
      ] }
  ],
  "belt": { "parts": [
    { "capacity": 4, "path": [ [-2, 1, -1], [2, 1, -1], [2, 1, 1], [-2, 1, 1] ] },
    { "capacity": 8, "path": [ [-3, 1, -2], [3, 1, -2], [3, 1, 2], [-3, 1, 2] ] }
  ] },
  "zones": [
    { "guid": "z1", "kind": "chef", "chef": "c1", "price": "1", "alwaysUnlocked": true, "position": [0, 0, 4] },
    { "guid": "z2", "kind": "tableSection", "price": "1.5k", "position": [4, 0, 0] }
  ],
  "tableGroups": [ { "necessary": [] }, { "unlockTable": true, "necessary": ["z2"] } ]
})";

// Changes the first occurrence only, so a case's text must be long enough to hit the intended
// spot. For "[2, 1, 1], [-2, 1, 1] ]" that is the first belt part, hence the fault at
// /belt/parts/0/path/2.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // EXPECT and not ASSERT, because ASSERT can only return from a void function. A text that is not
  // found comes back unchanged, and the guard below keeps replace from throwing on npos.
  EXPECT_NE(at, std::string::npos) << "the case's text is not in the level: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One edit and its answer. The name also becomes the test's name, with an underscore for each
// character that is no letter or digit, so two names must still differ after that change.
struct BrokenCase {
  const char* name;
  const char* from;
  const char* to;
  const char* expectedLine;  // the whole fault line, or its start when it ends in '*'

};

// Each edit must cause exactly one fault, since the parameterised test rejects a second line.
// Paths count from 0, so /zones/1 is "z2". A key clash is reported at the later place and names
// the earlier one: turning the cooking time's "t1" into "z1" edits the chef, yet the fault stands
// at /zones/0/guid. The limit on table switches follows from the belt: two parts leave one after
// the first, and the edit makes two groups with "unlockTable".
const BrokenCase Cases[] = {
    {"unknown zone kind", R"("kind": "tableSection")", R"("kind": "sofa")",
     R"(bar.json: /zones/1/kind: expected one of the zone kinds "chef", "tableSection", "waitingSlot", "chair", "host", got "sofa")"},
    {"host on a floor without guests", R"("kind": "tableSection", "price": "1.5k", "position": [4, 0, 0] })",
     R"("kind": "host", "price": "1.5k", "position": [4, 0, 0], "pace": { "guid": "p1", "levels": [ { "price": "0", "seconds": 5 } ] } })",
     R"(bar.json: /zones/1/kind: expected a level with "guests" for a host, who seats them)"},
    {"price not in suffix form", R"("price": "1.5k")", R"("price": "abc")",
     R"(bar.json: /zones/1/price: expected a price in suffix form above zero, got "abc")"},
    {"price of zero", R"("price": "1.5k")", R"("price": "0")",
     R"(bar.json: /zones/1/price: expected a price in suffix form above zero, got "0")"},
    {"negative price", R"("price": "1.5k")", R"("price": -3)",
     R"(bar.json: /zones/1/price: expected a price in suffix form above zero, got -3)"},
    {"too many decimals for the suffix", R"("price": "1.5k")", R"("price": "1.2345k")",
     R"(bar.json: /zones/1/price: expected a price in suffix form above zero, got "1.2345k")"},
    {"duplicate zone GUID", R"("guid": "z1")", R"("guid": "z2")",
     R"(bar.json: /zones/1/guid: expected a key not used elsewhere in the level, got "z2" (also used by /zones/0/guid))"},
    {"cooking time GUID equal to a zone's", R"("guid": "t1")", R"("guid": "z1")",
     R"(bar.json: /zones/0/guid: expected a key not used elsewhere in the level, got "z1" (also used by /chefs/0/cookingTime/guid))"},
    {"GUID equal to a key the game writes", R"("guid": "z1")", R"("guid": "LevelSaveKey")",
     R"(bar.json: /zones/0/guid: expected a key not used elsewhere in the level, got "LevelSaveKey" (also used by the game itself))"},
    {"wallet key equal to a GUID", R"("currencyID": "Coins")", R"("currencyID": "t1")",
     R"(bar.json: /chefs/0/cookingTime/guid: expected a key not used elsewhere in the level, got "t1" (also used by /wallet/currencyID))"},
    {"capacity shrinks between table parts", R"("capacity": 8)", R"("capacity": 3)",
     R"(bar.json: /belt/parts/1/capacity: expected a capacity of at least 4 (the part before holds that many), got 3)"},
    {"recipe without levels", R"("levels": [ { "price": "20", "value": "9" } ])", R"("levels": [])",
     R"(bar.json: /chefs/0/recipes/1/levels: expected at least one recipe level, got an empty array)"},
    {"recipe level without a dish price", R"({ "price": "20", "value": "9" })", R"({ "price": "20" })",
     R"(bar.json: /chefs/0/recipes/1/levels/0/value: expected a dish price in suffix form above zero, got nothing)"},
    {"dish worth nothing", R"({ "price": "20", "value": "9" })", R"({ "price": "20", "value": "0" })",
     R"(bar.json: /chefs/0/recipes/1/levels/0/value: expected a dish price in suffix form above zero, got "0")"},
    {"cooking time without levels", R"("levels": [ { "price": "0", "seconds": 3.0 }, { "price": "10", "seconds": 2.0 } ])",
     R"("levels": [])", R"(bar.json: /chefs/0/cookingTime/levels: expected at least one cooking-time level, got an empty array)"},
    {"cooking time of zero seconds", R"({ "price": "10", "seconds": 2.0 })", R"({ "price": "10", "seconds": 0 })",
     R"(bar.json: /chefs/0/cookingTime/levels/1/seconds: expected a number above zero, got 0)"},
    {"cooking time of ages", R"({ "price": "10", "seconds": 2.0 })", R"({ "price": "10", "seconds": 1e30 })",
     R"(bar.json: /chefs/0/cookingTime/levels/1/seconds: expected a cooking time of 0.1 to 3600 seconds, got 1e30)"},
    {"cooking time of an instant", R"({ "price": "10", "seconds": 2.0 })", R"({ "price": "10", "seconds": 0.01 })",
     R"(bar.json: /chefs/0/cookingTime/levels/1/seconds: expected a cooking time of 0.1 to 3600 seconds, got 0.01)"},
    {"zone of an unknown chef", R"("chef": "c1")", R"("chef": "c7")",
     R"(bar.json: /zones/0/chef: expected the id of a chef of this level, got "c7")"},
    {"group naming an unknown zone", R"("necessary": ["z2"])", R"("necessary": ["z3"])",
     R"(bar.json: /tableGroups/1/necessary/0: expected the GUID of a zone of this level, got "z3")"},
    {"more table switches than parts", R"("tableGroups": [ { "necessary": [] }, )",
     R"("tableGroups": [ { "necessary": [] }, { "unlockTable": true }, )",
     R"(bar.json: /tableGroups: expected at most 1 groups with "unlockTable" (one per table part after the first), got 2)"},
    {"misspelt member", R"("alwaysUnlocked": true)", R"("alwaysUnlockd": true)",
     R"(bar.json: /zones/0/alwaysUnlockd: expected no member of this name in a zone of this kind (known members: guid, kind, price, alwaysUnlocked, position, chef))"},
    {"unknown top-level member", R"("name": "Test bar",)", R"("name": "Test bar", "music": 1,)",
     R"(bar.json: /music: expected no member of this name in a level (known members: name, floor, camera, *)"},
    {"path of two points", R"([ [-2, 1, -1], [2, 1, -1], [2, 1, 1], [-2, 1, 1] ])", R"([ [-2, 1, -1], [2, 1, -1] ])",
     R"(bar.json: /belt/parts/0/path: expected a closed path of at least three points [x, y, z], got an array)"},
    {"point with two numbers", R"([2, 1, 1], [-2, 1, 1] ])", R"([2, 1], [-2, 1, 1] ])",
     R"(bar.json: /belt/parts/0/path/2: expected three numbers [x, y, z], got an array)"},
    {"missing floor", R"("floor": { "size": [10, 10], "walkable": [ { "center": [0, 0, -3], "size": [10, 0, 4] } ] },)", "",
     R"(bar.json: /floor: expected the floor (an object), got nothing)"},
    {"guest member at the top level", R"("name": "Test bar",)", R"("name": "Test bar", "waitingSlots": [],)",
     R"(bar.json: /waitingSlots: expected no member of this name in a level (known members: name, floor, camera, *)"},
    {"misspelt member deep in a recipe", R"({ "price": "20", "value": "9" })", R"({ "price": "20", "value": "9", "valeu": 9 })",
     R"(bar.json: /chefs/0/recipes/1/levels/0/valeu: expected no member of this name here (known members: price, value))"},
    {"dish of an unknown shape", R"("shape": "bowl")", R"("shape": "cube")",
     R"(bar.json: /chefs/0/recipes/1/shape: expected one of "roll", "nigiri", "slices", "bowl", "round", got "cube")"},
};

// Holds no state of its own; it only ties the parameter type to the suite that is instantiated
// from the table below.
class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

// The host's own faults, on restaurant one as shipped (a floor with guests and one host).
TEST(LevelValidation, TheHostsFaultsNameItsMember) {
  std::ifstream in(VelmoraLevels::LevelLoader::ContentRoot() / "levels" / "restaurant1.json");
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string.
  const std::string level((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The shipped file has to be faultless before it is edited, or a line found below could not be
  // put down to the edit. A file that could not be opened stops here too, because its empty text
  // is no JSON.
  ASSERT_TRUE(LevelBuilder::Standard().Check("restaurant1.json", level).empty());
  // These rows depend on the shipped file: on its GUIDs, on the spelling and spacing of the
  // replaced text, and on the zone at index 15. Inserting or removing a zone ahead of it shifts
  // the paths expected here. The row for a taken key ends in '*' and so fixes only the zone, not
  // the member or the wording.
  const BrokenCase cases[] = {
      {"a pace too quick", R"({ "price": "0", "seconds": 8 })", R"({ "price": "0", "seconds": 0.01 })",
       "restaurant1.json: /zones/15/pace/levels/0/seconds: expected a seating time of 0.1 to 3600 seconds, got 0.01"},
      {"a misspelt pace", R"("pace": { "guid": "r1-host-pace")", R"("pase": { "guid": "r1-host-pace")",
       "restaurant1.json: /zones/15/pace: expected the seating time (an object), got nothing"},
      {"a pace without levels", R"("guid": "r1-host-pace", "levels": [)", R"("guid": "r1-host-pace", "levels": [], "old": [)",
       "restaurant1.json: /zones/15/pace/levels: expected at least one seating-time level, got an empty array"},
      {"the pace's key taken", R"("guid": "r1-host-pace")", R"("guid": "r1-zone-host")",
       "restaurant1.json: /zones/15/*"},
      {"a second host", R"("guid": "r1-zone-chair-e3", "kind": "chair")",
       R"("guid": "r1-zone-chair-e3", "kind": "host", "pace": { "guid": "x", "levels": [ { "price": "0", "seconds": 5 } ] })",
       "restaurant1.json: /zones/15/kind: expected at most one host zone in a level"},
  };
  for (const BrokenCase& c : cases) {
    // Starts from the unedited level each time, so the cases do not add up.
    const std::vector<std::string> lines = LevelBuilder::Standard().Check("restaurant1.json", Replace(level, c.from, c.to));
    // Ends the whole test on an empty answer, which the failure message further down needs because
    // it prints the first line.
    ASSERT_FALSE(lines.empty()) << c.name;
    const std::string expected = c.expectedLine;
    // back() requires a non-empty string, and each row above supplies one.
    const bool prefix = expected.back() == '*';
    const std::string want = prefix ? expected.substr(0, expected.size() - 1) : expected;
    // Searches all lines instead of only the first, because an edit here may cause more than one
    // fault. Renaming "pace" to "pase", for example, takes the required member away and also adds
    // a name that the format does not know.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return prefix ? l.rfind(want, 0) == 0 : l == want; }))
        << c.name << ": " << lines.front();
  }
}

// Stricter than the host's test: the expected line must come first and be the only one. An edit
// that sets off follow-up faults therefore fails, even when the right line is among them.
TEST_P(BrokenLevel, IsAnsweredWithFilePathAndExpectation) {
  const BrokenCase& c = GetParam();
  const std::vector<std::string> lines = LevelBuilder::Standard().Check("bar.json", Replace(GoodLevel, c.from, c.to));
  ASSERT_FALSE(lines.empty()) << c.name << ": no fault found";
  const std::string expected = c.expectedLine;
  // The emptiness test must come first, because back() on an empty string is undefined.
  if (!expected.empty() && expected.back() == '*') {
    // Both sides are cut to the length without the '*'. A line shorter than that is simply taken
    // whole, so it compares unequal instead of throwing, and a failure prints both texts.
    EXPECT_EQ(lines.front().substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1)) << c.name;
  } else {
    EXPECT_EQ(lines.front(), expected) << c.name;
  }
  // Guards against one mistake being reported several times: a level without its floor, for
  // instance, must give the line about /floor and nothing about what would have stood inside it.
  EXPECT_EQ(lines.size(), 1u) << c.name << ": more faults than the one made";
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("bar.json: /", 0), 0u) << line;
}

// Turns each row into a test of its own, so one failing case does not hide the others and can be
// run by its name.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevel, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                           std::string name;
                           // The test framework accepts only letters, digits and underscores in
                           // these names, so "price of zero" becomes "price_of_zero". The cast is
                           // needed because isalnum is undefined for negative values, which a
                           // plain char can hold.
                           for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The baseline of the table: a fault in the unedited level would turn up in the edited ones as
// well and break their count of one. Comparing with an empty list, not just testing for emptiness,
// prints the unexpected lines.
TEST(LevelValidation, TheGoodLevelHasNoFault) {
  EXPECT_EQ(LevelBuilder::Standard().Check("bar.json", GoodLevel), std::vector<std::string>{});
}

// A recipe's itemID and a zone's GUID may not be the same key, although they name different kinds
// of things. The message tells this clash from one between two GUIDs by saying "also the recipe
// at" where the other says "also used by".
TEST(LevelValidation, ItemIDThatIsAZoneGuidIsAFault) {
  const auto lines = LevelBuilder::Standard().Check("bar.json", Replace(GoodLevel, R"("itemID": "stew")", R"("itemID": "z1")"));
  // The recipe comes first in the file, the zone's GUID after it: the clash is reported at the zone.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"(bar.json: /zones/0/guid: expected a key not used elsewhere in the level, got "z1" (also the recipe at /chefs/0/recipes/1/itemID))");
}

// The three edits lie in two zones and in the belt, so checking has to go on after a fault, within
// a section and across sections. The count is exact: the capacity of 2 is below the 4 of the part
// before it and gives one line, and the unknown kind "robot" must not bring further complaints
// about the members of that zone.
TEST(LevelValidation, EveryFaultOfAFileIsReportedAtOnce) {
  std::string text = Replace(GoodLevel, R"("price": "1.5k")", R"("price": "abc")");
  text = Replace(text, R"("capacity": 8)", R"("capacity": 2)");
  text = Replace(text, R"("kind": "chef")", R"("kind": "robot")");
  const auto lines = LevelBuilder::Standard().Check("bar.json", text);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(LevelValidation, TextThatIsNoJsonNamesTheFile) {
  // The text ends after the colon, where a value has to follow. Nothing could be parsed, so the
  // line carries the file name but no JSON path, unlike the other faults.
  const auto lines = LevelBuilder::Standard().Check("bar.json", "{ \"floor\": ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("bar.json: expected a JSON text", 0), 0u) << lines[0];
}

TEST(LevelValidation, ABrokenFileBuildsNothingAndThrowsOneErrorNamingTheFile) {
  VelmoraTest::Harness harness;
  // Counted once the harness is up, so whatever it puts into the scene belongs to the baseline and
  // not to the level.
  const int before = Platform::Scene::Current().objectCount();
  std::string text = Replace(GoodLevel, R"("price": "1.5k")", R"("price": "abc")");
  text = Replace(text, R"("capacity": 8)", R"("capacity": 2)");
  try {
    // Both faults must arrive in a single exception, as a list and inside its message. If the call
    // returns, FAIL leaves the test by a return, not a throw, so the handler below never sees it.
    LevelBuilder::Standard().BuildFromText("bar.json", text);
    FAIL() << "a broken level was built";
  } catch (const VelmoraLevels::LevelFileException& error) {
    EXPECT_EQ(error.FileName(), "bar.json");
    EXPECT_EQ(error.Faults().size(), 2u);
    const std::string what = error.what();
    EXPECT_NE(what.find("bar.json: /zones/1/price:"), std::string::npos) << what;
    EXPECT_NE(what.find("bar.json: /belt/parts/1/capacity:"), std::string::npos) << what;
  }
  // An equal count means that no object remains from the attempt. The valid parts of the file,
  // such as the chef and the floor, must not be left behind either.
  EXPECT_EQ(Platform::Scene::Current().objectCount(), before);
}

}  // namespace

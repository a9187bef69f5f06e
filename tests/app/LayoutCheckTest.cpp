// The layout check finds each kind of fault in a level that is laid out badly. (It runs over the
// shipped levels as its own test, through the designer's tool.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "layout/LayoutCheck.h"
#include "layout/LevelStage.h"
#include "buyzone/BuyZonePresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text and no error here; CheckChanged then fails for
// want of the zone.
std::string ReadRestaurantOne() {
  std::ifstream in(fs::path(VELMORA_CONTENT_DIR) / "levels" / "restaurant1.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Restaurant one with one member of one zone set to a value (JSON text), checked in a tall window.
std::vector<std::string> CheckChanged(const std::string& guid, const std::string& member, const std::string& value) {
  // The level is edited as text, not parsed. This relies on the guid being the value of a member
  // that stands before the one to change, and on no nested object between them, since the first
  // '}' after the guid is taken as the zone's end.
  std::string level = ReadRestaurantOne();
  const std::size_t zone = level.find("\"" + guid + "\"");
  const std::size_t zoneEnd = zone == std::string::npos ? zone : level.find('}', zone);
  if (zoneEnd == std::string::npos) {
    ADD_FAILURE() << "restaurant1.json no longer has the zone " << guid;
    return {};
  }
  const std::size_t at = level.find("\"" + member + "\":", zone);
  // A match beyond the zone's end belongs to a later zone, so this zone lacks the member and gets
  // it right after its guid. The 2 skips the guid's quotes: "r1-zone-slot-5" has 14 characters, so
  // the insertion is 16 past the opening quote.
  if (at == std::string::npos || at > zoneEnd) {
    level.insert(zone + guid.size() + 2, ", \"" + member + "\": " + value);
  } else {
    const std::size_t from = level.find(':', at) + 1;
    // An array runs to its ']' because its own commas would end the search too early; any other
    // value ends at the next ',' or '}'. The bracket is looked for at from + 1, so one space must
    // follow the colon.
    const std::size_t to = level[from + 1] == '[' ? level.find(']', from) + 1 : level.find_first_of(",}", from);
    level.replace(from, to - from, " " + value);
  }
  const fs::path file = fs::temp_directory_path() / "velmora-layout-test.json";
  // The stream is a temporary that closes at the end of this statement, so the whole level is on
  // disk before the stage opens it.
  std::ofstream(file, std::ios::binary) << level;
  VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{file, 1080, 1920, true});
  std::vector<std::string> faults = VelmoraApp::LayoutCheck::Run(stage);
  fs::remove(file);
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// The first three texts after `what` go to CheckChanged as they are. `value` is JSON, so a price
// carries its own quotes inside the C++ ones.
struct Case {
  const char* what;
  const char* zone;
  const char* member;
  const char* value;
  const char* fault;
};

// Each case spoils one member of an otherwise shipped level. The same chair gives different faults
// by its distance: at z -5.6 it cannot reach the belt, at -3.6 it reaches it but stands 0.69 m
// off, and at x 2.0, z -2.4 it is on the belt.
TEST(LayoutCheck, FindsWhatALevelGetsWrong) {
  const Case cases[] = {
      {"a chair away from the belt", "r1-zone-chair-e3", "position", "[3.0, 0, -5.6]",
       "the chair of r1-zone-chair-e3 cannot take dishes from belt part 0"},
      {"a chair turned away from the belt", "r1-zone-chair-e3", "facing", "180",
       "the chair of r1-zone-chair-e3 cannot take dishes from belt part 1"},
      {"a chair that reaches the belt but stands back from it", "r1-zone-chair-e3", "position", "[3.0, 0, -3.6]",
       "the chair of r1-zone-chair-e3 stands 0.69 m from the edge of belt part 0"},
      {"a chair on the belt", "r1-zone-chair-e3", "position", "[2.0, 0, -2.4]", "the chair of r1-zone-chair-e3 stands on belt part 0"},
      {"a chair on a pad", "r1-zone-chair-e3", "position", "[2.4, 0, -7.6]",
       "the chair of r1-zone-chair-e3 stands on the pad of r1-zone-slot-5"},
      {"two signs in one place", "r1-zone-slot-5", "position", "[1.6, 0, -8]",
       "the price sign of r1-zone-slot-3 and the price sign of r1-zone-slot-5 overlap on screen"},
      {"a price too long for the plates", "r1-zone-slot-5", "price", "\"123.456M\"", "is too narrow for \"123.456M\""},
  };
  for (const Case& c : cases) {
    const std::string faults = Joined(CheckChanged(c.zone, c.member, c.value));
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": expected \"" << c.fault << "\" among:\n" << faults;
  }
}

// The camera frames every zone of the level, so a zone set far out still stands on the screen (the
// floor is drawn smaller instead).
TEST(LayoutCheck, AZoneFarOutIsStillFramed) {
  // Only faults about framing and about this zone are ruled out; moving it may cause others
  // without failing the test.
  const std::string faults = Joined(CheckChanged("r1-zone-slot-5", "position", "[9, 0, -8]"));
  EXPECT_EQ(faults.find("not wholly on screen"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("r1-zone-slot-5 is"), std::string::npos) << faults;
}

TEST(LayoutCheck, ASignThatSaysNothingOfWhatItBuysIsAFault) {
  // One stage serves all three checks: the sign is changed on the live objects between them, so
  // each run sees the changes made so far. The first run must be empty, or a later fault could not
  // be put down to those changes.
  VelmoraApp::LevelStage stage(
      VelmoraApp::StageSettings{fs::path(VELMORA_CONTENT_DIR) / "levels" / "restaurant1.json", 1080, 1920, true});
  EXPECT_EQ(Joined(VelmoraApp::LayoutCheck::Run(stage)), "") << "the shipped level passes";
  // Take the picture and the word off one zone's sign.
  Platform::Transform* sign = nullptr;
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (auto* zone : zones) {
    if (zone->GUID() == "r1-zone-table-west") sign = zone->transform().Find("Sign");
  }
  // Stops the test here if the level has lost the zone or its sign, before the pointer is
  // followed.
  ASSERT_NE(sign, nullptr);
  // The picture goes first and the word stays, so the next check covers a sign with a word alone.
  // Only with both gone is the fault expected.
  sign->Find("Badge")->Find("Icon")->gameObject().GetComponent<Platform::Image>()->SetSprite("");
  EXPECT_EQ(Joined(VelmoraApp::LayoutCheck::Run(stage)).find("r1-zone-table-west"), std::string::npos)
      << "a word alone is still enough";
  sign->Find("Word")->Find("Text")->gameObject().GetComponent<Platform::Text>()->SetText("");
  EXPECT_NE(Joined(VelmoraApp::LayoutCheck::Run(stage)).find(
                "the price sign of r1-zone-table-west shows no picture and no word of what it buys"),
            std::string::npos);
}

// Passing the Touch limits adds the finger and price size checks; without them the same stage is
// only checked for fit.
TEST(LayoutCheck, OnATouchScreenSmallPricesAndTargetsAreFaults) {
  const fs::path level = fs::path(VELMORA_CONTENT_DIR) / "levels" / "restaurant1.json";
  const VelmoraApp::LayoutCheck::Touch phone;
  {
    // The inner block ends this stage before the phone sized one is built.
    VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{level, 1080, 1920, true});
    EXPECT_EQ(Joined(VelmoraApp::LayoutCheck::Run(stage, &phone)), "") << "the full-size portrait screen has room";
  }
  VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{level, 390, 844, true});
  const std::string faults = Joined(VelmoraApp::LayoutCheck::Run(stage, &phone));
  EXPECT_NE(faults.find("draws its price"), std::string::npos) << faults;
  EXPECT_NE(faults.find("px target (a finger wants at least 44 px each way)"), std::string::npos) << faults;
  // The same stage that just gave two touch faults gives none here, so they came from the limits
  // and not from the layout's fit.
  EXPECT_EQ(Joined(VelmoraApp::LayoutCheck::Run(stage)), "") << "without --touch the phone shape is only checked for fit";
}

// On a phone the floor is drawn small: the signs grow in the world until their prices read, as far as
// their neighbours leave room. Restaurant one's queue and kitchen signs have the room (built at their
// designed size they draw their prices 8.7 to 10.9 px high there).
TEST(LayoutCheck, OnAPhoneSignsWithRoomGrowUntilTheirPricesRead) {
  const VelmoraApp::LayoutCheck::Touch phone;
  VelmoraApp::LevelStage stage(
      VelmoraApp::StageSettings{fs::path(VELMORA_CONTENT_DIR) / "levels" / "restaurant1.json", 390, 844, true});
  const std::string faults = Joined(VelmoraApp::LayoutCheck::Run(stage, &phone));
  // Only these signs are asked about: the test before this one expects some price in the same
  // level and window to stay too small. The overlap check below them covers the whole level, as
  // signs must not grow into each other.
  for (const char* zone : {"r1-zone-slot-2", "r1-zone-slot-5", "r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-host"}) {
    EXPECT_EQ(faults.find(std::string("the price sign of ") + zone + " draws its price"), std::string::npos) << zone << "\n" << faults;
  }
  EXPECT_EQ(faults.find("overlap"), std::string::npos) << faults;
}

TEST(LayoutCheck, ABrokenLevelFileIsAnErrorNamingIt) {
  const fs::path file = fs::temp_directory_path() / "velmora-layout-missing.json";
  // Clears away a leftover from an earlier run, so the file is surely missing; removing a file
  // that is not there is no error.
  fs::remove(file);
  try {
    // The stage loads its level in the constructor, so the error comes as an exception from this
    // line. Reaching the next one means that the missing file was accepted.
    VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{file, 1080, 1920, true});
    FAIL() << "a missing file was opened";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("velmora-layout-missing.json"), std::string::npos) << e.what();
  }
}

}  // namespace

// The layout check finds each kind of fault in a level that is laid out badly. (It runs over the
// shipped levels as its own test, through the designer's tool.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "layout/LayoutCheck.h"
#include "layout/LevelStage.h"

namespace {

namespace fs = std::filesystem;

std::string ReadRestaurantOne() {
  std::ifstream in(fs::path(VELMORA_CONTENT_DIR) / "levels" / "restaurant1.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Restaurant one with one piece of text replaced, checked in a tall window.
std::vector<std::string> CheckChanged(const std::string& from, const std::string& to) {
  std::string level = ReadRestaurantOne();
  const std::size_t at = level.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "restaurant1.json no longer holds " << from;
    return {};
  }
  level.replace(at, from.size(), to);
  const fs::path file = fs::temp_directory_path() / "velmora-layout-test.json";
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

struct Case {
  const char* what;
  const char* from;
  const char* to;
  const char* fault;
};

TEST(LayoutCheck, FindsWhatALevelGetsWrong) {
  const std::string chair = R"("guid": "r1-zone-chair-e3", "kind": "chair", "price": "9k", "position": [3.0, 0, -3.6])";
  const std::string slot = R"("guid": "r1-zone-slot-5", "kind": "waitingSlot", "price": "5k", "position": [2.4, 0, -8])";
  const Case cases[] = {
      {"a chair away from the belt", chair.c_str(), R"("guid": "r1-zone-chair-e3", "kind": "chair", "price": "9k", "position": [3.0, 0, -5.6])",
       "the chair of r1-zone-chair-e3 cannot take dishes from belt part 0"},
      {"a chair turned away from the belt", chair.c_str(),
       R"("guid": "r1-zone-chair-e3", "kind": "chair", "price": "9k", "facing": 180, "position": [3.0, 0, -3.6])",
       "the chair of r1-zone-chair-e3 cannot take dishes from belt part 1"},
      {"a chair on the belt", chair.c_str(), R"("guid": "r1-zone-chair-e3", "kind": "chair", "price": "9k", "position": [2.0, 0, -2.4])",
       "the chair of r1-zone-chair-e3 stands on belt part 0"},
      {"a chair on a pad", chair.c_str(), R"("guid": "r1-zone-chair-e3", "kind": "chair", "price": "9k", "position": [2.4, 0, -7.6])",
       "the chair of r1-zone-chair-e3 stands on the pad of r1-zone-slot-5"},
      {"two signs in one place", slot.c_str(), R"("guid": "r1-zone-slot-5", "kind": "waitingSlot", "price": "5k", "position": [1.6, 0, -8])",
       "the price sign of r1-zone-slot-3 and the price sign of r1-zone-slot-5 overlap on screen"},
      {"a zone past the screen's edge", slot.c_str(), R"("guid": "r1-zone-slot-5", "kind": "waitingSlot", "price": "5k", "position": [9, 0, -8])",
       "the pad of r1-zone-slot-5 is not wholly on screen"},
      {"a price too long for the plates", slot.c_str(), R"("guid": "r1-zone-slot-5", "kind": "waitingSlot", "price": "123.456M", "position": [2.4, 0, -8])",
       "is too narrow for \"123.456M\""},
  };
  for (const Case& c : cases) {
    const std::string faults = Joined(CheckChanged(c.from, c.to));
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": expected \"" << c.fault << "\" among:\n" << faults;
  }
}

TEST(LayoutCheck, ABrokenLevelFileIsAnErrorNamingIt) {
  const fs::path file = fs::temp_directory_path() / "velmora-layout-missing.json";
  fs::remove(file);
  try {
    VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{file, 1080, 1920, true});
    FAIL() << "a missing file was opened";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("velmora-layout-missing.json"), std::string::npos) << e.what();
  }
}

}  // namespace

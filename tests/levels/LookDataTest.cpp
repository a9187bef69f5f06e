// The looks file: the shipped one reads, and a broken one is answered with the file, the JSON path of
// each fault and what was expected there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "levels/LevelFileException.h"
#include "levels/LevelLoader.h"
#include "levels/LookData.h"

namespace {

using VelmoraLevels::LookData;

std::string ShippedText() {
  std::ifstream in(VelmoraLevels::LevelLoader::ContentRoot() / LookData::FileName);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped text with `from` replaced by `to` (which must be there once).
std::string Broken(const std::string& from, const std::string& to) {
  std::string text = ShippedText();
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is there more than once";
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LookData, TheShippedFileGivesEveryPresetAndTheGuestsTurns) {
  const LookData& looks = LookData::Shipped();
  for (const char* preset : {LookData::AngryBurst, LookData::PaySparkle, LookData::BuyBurst, LookData::CookPoof}) {
    EXPECT_GT(looks.Particles(preset).count, 0) << preset;
  }
  EXPECT_FALSE(looks.Guests().shirts.empty());
  EXPECT_FALSE(looks.Guests().hair.empty());
  EXPECT_FALSE(looks.Guests().skins.empty());
  EXPECT_GT(looks.Guests().radius, 0.0f);
  EXPECT_EQ(looks.Particles(LookData::PaySparkle).stopAction, Platform::ParticleStopAction::None);
  EXPECT_FALSE(looks.Particles(LookData::PaySparkle).playOnAwake);
}

TEST(LookData, AFaultNamesTheFileThePathAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string fault;
  };
  const Case cases[] = {
      {Broken("\"count\": 12", "\"count\": 0"), "looks.json: /particles/CookPoof/count: expected a whole number of at least 1, got 0"},
      {Broken("\"count\": 40", "\"count\": 100000"), "looks.json: /particles/BuyBurst/count: expected at most 500 particles"},
      {Broken("\"lifetime\": [0.3, 0.6]", "\"lifetime\": [0.6, 0.3]"),
       "looks.json: /particles/CookPoof/lifetime: expected two numbers of 0 or more, the lower first"},
      {Broken("\"shape\": \"sphere\"", "\"shape\": \"cube\""),
       "looks.json: /particles/CookPoof/shape: expected \"sphere\", \"hemisphere\" or \"cone\", got \"cube\""},
      {Broken("\"CookPoof\"", "\"CookPuff\""), "looks.json: /particles/CookPuff: "},
      {Broken("\"CookPoof\"", "\"CookPuff\""), "looks.json: /particles/CookPoof: expected a particle preset, got nothing"},
      {Broken("\"radius\": 0.3", "\"radius\": -1"), "looks.json: /guests/agent/radius: expected a number above zero"},
      {Broken("[0.6, 0.6, 0.62]", "[0.6, 0.6, 2]"), "looks.json: /guests/hair/5: expected a colour of three or four numbers"},
      {Broken("\"skins\": [", "\"skins\": 3, \"unused\": ["), "looks.json: /guests/skins: "},
      {"{\"guests\": ", "looks.json: expected JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      LookData::FromText("looks.json", c.text);
      ADD_FAILURE() << "the broken text was taken";
    } catch (const VelmoraLevels::LevelFileException& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

}  // namespace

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

// Reads the whole file into one string without parsing it, so the cases below can edit the raw
// text. If the file can't be opened the result is an empty string, and the first search in Broken
// then reports the missing fragment.
std::string ShippedText() {
  std::ifstream in(VelmoraLevels::LevelLoader::ContentRoot() / LookData::FileName);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped text with `from` replaced by `to` (which must be there once).
std::string Broken(const std::string& from, const std::string& to) {
  std::string text = ShippedText();
  // The search is for exact characters, spacing included, so reformatting the shipped file or
  // changing one of the quoted values means updating the matching case below.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A second match would leave it unclear which entry the edit hits, and the expected path could
  // then name another one. When nothing was found, at + 1 wraps round to 0 and this search fails
  // as well, so just the first expectation reports.
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is there more than once";
  // The expectations above don't stop the function, so a missing fragment must be handled here:
  // replace would throw on npos. The unbroken text goes back instead, and the case goes on with
  // it.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LookData, TheShippedFileGivesEveryPresetAndTheGuestsTurns) {
  const LookData& looks = LookData::Shipped();
  for (const char* preset : {LookData::AngryBurst, LookData::PaySparkle, LookData::BuyBurst, LookData::CookPoof, LookData::DiscardPuff}) {
    EXPECT_GT(looks.Particles(preset).count, 0) << preset;
  }
  EXPECT_FALSE(looks.Guests().shirts.empty());
  EXPECT_FALSE(looks.Guests().hair.empty());
  EXPECT_FALSE(looks.Guests().skins.empty());
  EXPECT_GT(looks.Guests().radius, 0.0f);
  // An assertion that ends the test, because front() on an empty list is undefined. The chefs'
  // figure below is guarded the same way.
  ASSERT_FALSE(looks.Guests().figure.empty());
  EXPECT_EQ(looks.Guests().figure.front().name, "Body") << "the first part is the body the animations move";
  EXPECT_FALSE(looks.Host().empty());
  ASSERT_FALSE(looks.Chefs().figure.empty());
  EXPECT_EQ(looks.Chefs().figure.front().name, "Figure");
  // These names are keys of the dishes object in the file. A renamed key is refused at reading, as
  // the case that turns "bowl" into "soup" shows, so a new form needs both a file entry and a
  // place in this list.
  for (const char* form : {"plate", "roll", "nigiri", "slices", "bowl", "round"}) EXPECT_FALSE(looks.Dish(form).empty()) << form;
  for (const char* piece : {"chair", "waitingSlot", "workTable"}) EXPECT_FALSE(looks.Furniture(piece).empty()) << piece;
  EXPECT_EQ(looks.Particles(LookData::PaySparkle).stopAction, Platform::ParticleStopAction::None);
  EXPECT_FALSE(looks.Particles(LookData::PaySparkle).playOnAwake);
}

// Each case makes one edit and gives the start of the message it must cause. Numbers in a path
// count from zero, so /guests/hair/5 is the sixth hair colour and /guests/figure/9/under is a
// member of the tenth part.
TEST(LookData, AFaultNamesTheFileThePathAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string fault;
  };
  // All the texts are built here, before the first one is tried, so a fragment that has gone
  // missing is reported outside the trace of its case. The CookPoof rename is listed twice because
  // one error must carry two faults: the unknown name and the preset that is now absent. The skins
  // edit moves the old list under another key, which keeps the text valid JSON so that the fault
  // comes from the value 3 and not from the parser.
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
      {Broken("\"name\": \"Hair\", \"under\": \"Head\", \"mesh\": \"sphere\", \"paint\"",
              "\"name\": \"Hair\", \"under\": \"Hat\", \"mesh\": \"sphere\", \"paint\""),
       "looks.json: /guests/figure/2/under: expected the name of an earlier part, got \"Hat\""},
      {Broken("\"name\": \"Point\", \"vip\": true,", "\"name\": \"Point\","),
       "looks.json: /guests/figure/9/under: expected a part every guest has"},
      {Broken("\"mesh\": \"cone\", \"paint\": \"vipGold\"", "\"mesh\": \"cone\", \"color\": [1, 1, 1], \"paint\": \"vipGold\""),
       "looks.json: /guests/figure/9: expected either a paint or a color"},
      {Broken("\"count\": 5, \"radius\": 0.4", "\"count\": 500, \"radius\": 0.4"),
       "looks.json: /guests/figure/9/ring/count: expected at most 24 copies"},
      {Broken("{\"name\": \"Body\", \"mesh\": \"capsule\"", "{\"name\": \"Body\", \"vip\": true, \"mesh\": \"capsule\""),
       "looks.json: /guests/figure/0: expected the body, a part every figure has on its root"},
      {Broken("\"paint\": \"coat\", \"position\": [0.0, 0.9, 0.0]", "\"paint\": \"shirt\", \"position\": [0.0, 0.9, 0.0]"),
       "looks.json: /chefs/figure/0/paint: expected one of \"coat\", got \"shirt\""},
      {Broken("\"bowl\": [", "\"soup\": ["), "looks.json: /dishes/bowl: expected a list of at least one part, got nothing"},
      {Broken("\"name\": \"Garnish\",", "\"name\": \"Garnish\", \"under\": \"Plate\","),
       "looks.json: /dishes/slices/3/under: expected the name of an earlier part, got \"Plate\""},
      {Broken("{\"name\": \"Fish\",", "{\"name\": \"Trout\","),
       "looks.json: /furniture/workTable: expected a part named \"Fish\" on the table's root"},
      {Broken("{\"name\": \"Seat\", \"mesh\": \"cube\",", "{\"name\": \"Seat\", \"mesh\": \"cube\", \"paint\": \"dish\","),
       "looks.json: /furniture/chair/0/paint: expected no member of this name here"},
      {"{\"guests\": ", "looks.json: expected JSON"},
  };
  for (const Case& c : cases) {
    // Adds the expected fault to failures inside this pass, since the cases share the same
    // expectation lines.
    SCOPED_TRACE(c.fault);
    try {
      LookData::FromText("looks.json", c.text);
      // Reached only when no exception was thrown. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "the broken text was taken";
    } catch (const VelmoraLevels::LevelFileException& error) {
      // A substring search, not an equality check, because the message may list further faults and
      // some cases give no more than the path.
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

}  // namespace

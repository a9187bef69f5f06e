// The food capture through the built program: --capture-food-icons DIR writes one picture per dish of
// the game's restaurants, named after its icon, each showing a dish on an empty background, not all
// alike (rolls share one look, whatever their colour); a folder that cannot be made is an error naming
// it.
#include "ProgramRun.h"

#include <set>

#include "platform/json/JsonReader.h"
#include "platform/render/PngFile.h"

namespace {

namespace fs = std::filesystem;

using VelmoraTest::ProgramRun;

// The icon names of every recipe of the levels the game lists, read from the content files; a recipe
// without an icon (the member is optional) has no picture to write.
std::set<std::string> ShippedDishIcons() {
  const fs::path content = std::getenv("VELMORA_CONTENT");
  std::set<std::string> icons;
  const Platform::JsonValue levels = Platform::JsonReader::Parse(VelmoraTest::ReadText(content / "levels.json"));
  for (const Platform::JsonValue& level : levels.Member("levels").Items()) {
    const fs::path file = content.parent_path() / level.Member("scene").AsString();
    const Platform::JsonValue json = Platform::JsonReader::Parse(VelmoraTest::ReadText(file));
    for (const Platform::JsonValue& chef : json.Member("chefs").Items()) {
      for (const Platform::JsonValue& recipe : chef.Member("recipes").Items()) {
        const Platform::JsonValue* icon = recipe.Find("icon");
        if (icon && !icon->AsString().empty()) icons.insert(icon->AsString());
      }
    }
  }
  return icons;
}

// Pixels that differ clearly from the picture's top left corner (the background).
int PixelsOffTheBackground(const Platform::Bitmap& picture) {
  const std::uint8_t* corner = picture.Pixel(0, 0);
  int off = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.Pixel(x, y);
      off += (std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2])) > 48 ? 1 : 0;
    }
  }
  return off;
}

TEST_F(ProgramRun, CaptureFoodIconsWritesAPictureOfEachDish) {
  const auto run = Shell("\"$VELMORA\" --capture-food-icons \"$DIR/icons\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::set<std::string> icons = ShippedDishIcons();
  ASSERT_GE(icons.size(), 3u);
  EXPECT_NE(run.out.find("Wrote " + std::to_string(icons.size()) + " food icons to "), std::string::npos) << run.out;

  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(Path("icons"))) written.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const std::string& icon : icons) expected.insert(icon + ".png");
  EXPECT_EQ(written, expected);

  std::set<std::vector<std::uint8_t>> looks;
  for (const std::string& icon : icons) {
    SCOPED_TRACE(icon);
    Platform::Bitmap picture;
    ASSERT_TRUE(Platform::PngFile::Read(Path("icons/" + icon + ".png").string(), picture));
    ASSERT_EQ(picture.width, 256);
    ASSERT_EQ(picture.height, 256);
    // The dish fills a good part of the picture, and the background shows around it.
    const int off = PixelsOffTheBackground(picture);
    EXPECT_GT(off, 256 * 256 / 10);
    EXPECT_LT(off, 256 * 256 * 9 / 10);
    looks.insert(picture.rgba);
  }
  EXPECT_GT(looks.size(), icons.size() / 2) << "most dishes share one picture";
}

TEST_F(ProgramRun, AnIconNameThatWouldLeaveTheFolderIsAnErrorNamingTheLevelAndMember) {
  const fs::path content = Path("content");
  fs::copy(std::getenv("VELMORA_CONTENT"), content, fs::copy_options::recursive);
  const fs::path level = content / "levels" / "restaurant1.json";
  std::string text = VelmoraTest::ReadText(level);
  const std::size_t at = text.find("\"food_maki\"");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string("\"food_maki\"").size(), "\"../escape\"");
  { std::ofstream(level, std::ios::binary) << text; }
  const auto run = Shell("VELMORA_CONTENT=\"$DIR/content\" \"$VELMORA\" --capture-food-icons \"$DIR/icons\"");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("restaurant1.json"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("/icon: expected a plain file name"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(Path("escape.png")));
  EXPECT_TRUE(fs::is_empty(Path("icons"))) << "pictures were written before the fault was found";
}

TEST_F(ProgramRun, CaptureFoodIconsIntoAFileIsAnErrorNamingIt) {
  { std::ofstream(Path("taken")) << "a file, not a folder"; }
  const auto run = Shell("\"$VELMORA\" --capture-food-icons \"$DIR/taken\"");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("--capture-food-icons " + Path("taken").string() + ": cannot make the folder"), std::string::npos)
      << run.err;
}

}  // namespace

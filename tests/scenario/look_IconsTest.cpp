// The pictures of the interface: every dish of every shipped restaurant has its icon in the sprite
// library once the restaurants are built (so no bubble or upgrade row shows a blank box), no two dishes
// share a picture, and dish names pick the shape their icon and plate show.
#include <gtest/gtest.h>

#include <filesystem>

#include "food_capture/FoodCaptureScene.h"
#include "levels/IconPainter.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"
#include "tutorial/Tutorial.h"

namespace {

using VelmoraLevels::DishShape;
using VelmoraLevels::IconPainter;

TEST(DishIcons, EveryShippedDishHasAPictureOfItsOwnOnceItsRestaurantIsBuilt) {
  VelmoraTest::Harness harness(3);
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  VelmoraLevels::LevelLoader::Install();
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  const std::vector<VelmoraUtils::DishIcon> icons = VelmoraUtils::FoodCaptureScene::Icons(*levels);
  ASSERT_GE(icons.size(), 3u);
  for (const auto& entry : std::filesystem::directory_iterator(VelmoraLevels::LevelLoader::ContentRoot() / "levels")) {
    if (entry.path().extension() != ".json") continue;
    ASSERT_TRUE(Platform::SceneManager::LoadScene("content/levels/" + entry.path().filename().string()));
    harness.Step(1);
  }
  // Where a dish's icon is set: its level file, the recipe and the member.
  const auto where = [](const VelmoraUtils::DishIcon& dish) {
    return dish.scenePath + ": the recipe with itemID \"" + dish.itemID + "\", member icon \"" + dish.icon + "\"";
  };
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const int id = Platform::SpriteLibrary::Find(icons[i].icon);
    ASSERT_GE(id, 0) << where(icons[i]) << ": no picture has that name";
    const Platform::Bitmap& picture = Platform::SpriteLibrary::Get(id);
    int opaque = 0;
    for (std::size_t p = 3; p < picture.rgba.size(); p += 4) opaque += picture.rgba[p] > 128;
    EXPECT_GT(opaque, picture.width * picture.height / 5) << where(icons[i]) << ": the picture is nearly empty";
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(picture.rgba, Platform::SpriteLibrary::Get(Platform::SpriteLibrary::Find(icons[j].icon)).rgba)
          << where(icons[i]) << ": the picture looks the same as that of " << where(icons[j]);
    }
  }
}

TEST(DishIcons, TheRecipesShapeMemberNamesTheShapeExactly) {
  const struct {
    const char* name;
    std::optional<DishShape> shape;
  } cases[] = {{"roll", DishShape::Roll},   {"nigiri", DishShape::Nigiri}, {"slices", DishShape::Slices},
               {"bowl", DishShape::Bowl},   {"round", DishShape::Round},   {"Roll", std::nullopt},
               {"maki roll", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(IconPainter::ShapeNamed(c.name), c.shape) << c.name;
}

}  // namespace

// Sprite mipmaps: the chain halves down to one pixel, keeps a flat colour flat, and does not let the
// transparent pixels around an icon darken or tint its edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/Mipmaps.h"

using namespace Platform;

namespace {

Bitmap Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Bitmap image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

TEST(MipChain, HalvesEachSideDownToOnePixel) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {64, 32, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 8, {{1, 4}, {1, 2}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Bitmap> levels = MipChain(Filled(c.width, c.height, 10, 20, 30, 255));
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(levels[i].rgba.size(), static_cast<std::size_t>(levels[i].width * levels[i].height * 4));
    }
  }
}

TEST(MipChain, AFlatColourStaysThatColourAtEveryLevel) {
  for (const Bitmap& level : MipChain(Filled(16, 16, 200, 100, 50, 128))) {
    for (std::size_t i = 0; i < level.rgba.size(); i += 4) {
      EXPECT_NEAR(level.rgba[i + 0], 200, 1);
      EXPECT_NEAR(level.rgba[i + 1], 100, 1);
      EXPECT_NEAR(level.rgba[i + 2], 50, 1);
      EXPECT_NEAR(level.rgba[i + 3], 128, 1);
    }
  }
}

TEST(MipChain, TransparentSurroundDoesNotDarkenTheEdge) {
  // Left column opaque red, right column fully transparent black: the 1 x 1 level is half covered
  // and still pure red, not a dark red.
  Bitmap image;
  image.width = 2;
  image.height = 1;
  image.rgba = {255, 0, 0, 255, 0, 0, 0, 0};
  const std::vector<Bitmap> levels = MipChain(image);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_NEAR(levels[0].rgba[0], 255, 1);
  EXPECT_NEAR(levels[0].rgba[1], 0, 1);
  EXPECT_NEAR(levels[0].rgba[3], 128, 1);
}

TEST(MipChain, AnEmptyOrShortImageHasNoLevels) {
  EXPECT_TRUE(MipChain(Bitmap{}).empty());
  Bitmap shortImage = Filled(4, 4, 1, 2, 3, 4);
  shortImage.rgba.resize(10);
  EXPECT_TRUE(MipChain(shortImage).empty());
}

}  // namespace

// The icons a desktop shows: every hicolor size the build drew from content/icon/velmora.svg is a
// square of that size showing the same picture, and the window's icon (content/icon/velmora.png,
// committed because the game in its build folder reads it from the content) is the SVG drawn at 256.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/PngFile.h"

namespace {

using Platform::Bitmap;
using Platform::PngFile;

// The picture reduced to side x side by averaging blocks, so icons of any size compare.
Bitmap Reduced(const Bitmap& image, int side) {
  Bitmap out;
  out.width = out.height = side;
  out.rgba.resize(static_cast<std::size_t>(side) * side * 4);
  const int block = image.width / side;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int by = 0; by < block; ++by) {
          for (int bx = 0; bx < block; ++bx) sum += image.Pixel(x * block + bx, y * block + by)[c];
        }
        out.rgba[(static_cast<std::size_t>(y) * side + x) * 4 + c] = static_cast<std::uint8_t>(sum / (block * block));
      }
    }
  }
  return out;
}

// The mean difference of the channels of two pictures of one size.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  return sum / static_cast<double>(a.rgba.size());
}

// The largest difference of one channel of one pixel.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
  return largest;
}

std::string Drawn(int size) {
  const std::string side = std::to_string(size);
  return (std::filesystem::path(VELMORA_ICON_DIR) / (side + "x" + side) / "velmora.png").string();
}

const char* const WindowIcon = VELMORA_SOURCE_DIR "/content/icon/velmora.png";

TEST(Icons, TheWindowIconIsTheSvgDrawnAt256) {
  Bitmap window, drawn;
  ASSERT_TRUE(PngFile::Read(WindowIcon, window)) << WindowIcon;
  ASSERT_TRUE(PngFile::Read(Drawn(256), drawn)) << Drawn(256);
  ASSERT_EQ(window.width, 256) << WindowIcon;
  ASSERT_EQ(window.height, 256) << WindowIcon;
  EXPECT_LE(LargestDifference(window, drawn), 2)
      << WindowIcon << " is not content/icon/velmora.svg as drawn now: draw it again with\n"
      << "  rsvg-convert -w 256 -h 256 content/icon/velmora.svg -o content/icon/velmora.png";
}

TEST(Icons, EverySizeIsASquareOfThatSizeShowingTheSamePicture) {
  Bitmap window;
  ASSERT_TRUE(PngFile::Read(WindowIcon, window)) << WindowIcon;
  const Bitmap reference = Reduced(window, 16);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(Drawn(size));
    Bitmap icon;
    ASSERT_TRUE(PngFile::Read(Drawn(size), icon));
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
    if (size % 16 != 0) continue;  // 22 and 24 do not split into 16 equal blocks
    // Blocks of 1/16 of the side; a small size's edges fall on other pixels than the large one's.
    // (Seen: 11.6 at 16 pixels, under 3.2 above; the picture upside down differs by 25 at every size.)
    EXPECT_LE(MeanDifference(Reduced(icon, 16), reference), size == 16 ? 16.0 : 6.0);
  }
}

}  // namespace

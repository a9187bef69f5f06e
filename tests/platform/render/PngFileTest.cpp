// PNG files: what is written reads back pixel for pixel, rows can come from the bottom (as OpenGL
// reads them), an existing file is replaced, and a failed write reports false and leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/render/PngFile.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Round-trips small images through PngFile::Write and PngFile::Read, then checks what is left on
// disk and in the bitmap when either one fails. Each test works in a folder of its own, which
// SetUp clears and creates and TearDown deletes, so a leftover from an aborted run can't affect
// the result. Pattern supplies the same 3 x 2 RGBA pixels to every write that is given pixels, and
// no two of them are alike, so a swapped row or pixel shows up in the comparison.
class PngFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("velmora-png-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // 3 x 2 pixels, each one distinct.
  static std::vector<std::uint8_t> Pattern() {
    std::vector<std::uint8_t> p;
    // Red climbs 0 to 200, green falls 255 to 105 and alpha runs 100 to 105, all within a byte.
    // From i = 7 red would be 280 and wrap.
    for (int i = 0; i < 6; ++i) p.insert(p.end(), {static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(255 - 30 * i), 7, static_cast<std::uint8_t>(100 + i)});
    return p;
  }
  fs::path dir;
};

TEST_F(PngFileTest, RoundTripKeepsEveryPixel) {
  auto pixels = Pattern();
  std::string path = (dir / "a.png").string();
  ASSERT_TRUE(PngFile::Write(path, 3, 2, pixels.data()));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(path, image));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.rgba, pixels);
}

TEST_F(PngFileTest, BottomUpRowsAreFlippedIntoPlace) {
  auto pixels = Pattern();
  std::string path = (dir / "flip.png").string();
  ASSERT_TRUE(PngFile::Write(path, 3, 2, pixels.data(), true));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(path, image));
  // The first row given is the bottom row of the picture.
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.begin() + 12, image.rgba.begin() + 12));
  // A row is 3 pixels of 4 bytes, so byte 12 is where the second row starts.
  EXPECT_TRUE(std::equal(pixels.begin() + 12, pixels.end(), image.rgba.begin()));
}

TEST_F(PngFileTest, ReplacesAnExistingFile) {
  std::string path = (dir / "b.png").string();
  { std::ofstream(path) << "not an image"; }
  auto pixels = Pattern();
  ASSERT_TRUE(PngFile::Write(path, 3, 2, pixels.data()));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(path, image));
  EXPECT_EQ(image.rgba, pixels);
}

TEST_F(PngFileTest, FailedWritesReportFalseAndLeaveNoFile) {
  auto pixels = Pattern();
  std::string missingDir = (dir / "no" / "such" / "c.png").string();
  EXPECT_FALSE(PngFile::Write(missingDir, 3, 2, pixels.data()));
  EXPECT_FALSE(fs::exists(missingDir));
  EXPECT_FALSE(fs::exists(missingDir + ".part"));
  std::string path = (dir / "d.png").string();
  // The folder exists here, so these two refusals come from the zero width and the null pixels,
  // not from the path.
  EXPECT_FALSE(PngFile::Write(path, 0, 2, pixels.data()));
  EXPECT_FALSE(PngFile::Write(path, 3, 2, nullptr));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PngFileTest, ReadingSomethingElseFails) {
  std::string path = (dir / "e.png").string();
  { std::ofstream(path) << "plain text"; }
  Bitmap image;
  EXPECT_FALSE(PngFile::Read(path, image));
  EXPECT_FALSE(PngFile::Read((dir / "missing.png").string(), image));
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.rgba.empty());
}

}  // namespace

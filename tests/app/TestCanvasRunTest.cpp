// The test canvas through the built program: only with --test-canvas does its strip, with the green
// Add button, show under the coin counter.
#include "ProgramRun.h"

#include "platform/render/PngFile.h"

namespace {

using VelmoraTest::ProgramRun;

// The Add button's left part (beside its caption), in the 1080 x 1920 headless frame, top-left origin.
constexpr int ButtonX = 690;
constexpr int ButtonY = 300;

bool GreenAt(const Platform::Bitmap& shot, int x, int y) {
  const std::uint8_t* p = shot.Pixel(x, y);
  return p[1] > 150 && p[0] < 120 && p[2] < 130;
}

TEST_F(ProgramRun, TheTestCanvasShowsOnlyWhenAskedFor) {
  for (const bool shown : {true, false}) {
    const std::string shot = "shot-" + std::to_string(shown) + ".png";
    auto run = Shell("\"$VELMORA\" --headless --seed 1 --minutes 0.05 --data-dir \"$DIR/data\" --screenshot \"$DIR/" + shot +
                     "\"" + (shown ? " --test-canvas" : ""));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Platform::Bitmap image;
    ASSERT_TRUE(Platform::PngFile::Read(Path(shot).string(), image));
    ASSERT_EQ(image.width, 1080);
    EXPECT_EQ(GreenAt(image, ButtonX, ButtonY), shown) << (shown ? "no Add button" : "an Add button without the option");
  }
}

}  // namespace

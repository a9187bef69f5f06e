// The arithmetic of anchored rectangles, the screen canvas's scale and the fill shapes of images.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ImageFill.h"
#include "platform/ui/RectLayout.h"

using namespace Platform;

namespace {

// Checks pure functions by feeding them literal rectangles and amounts, with no engine, window or
// scene. The first group covers placing a child in its parent, nesting scales and choosing the
// screen scale. The second covers which part of an image a fill amount shows, as a fraction, a
// point test, a polygon and a rectangle, which must agree with one another on origins and
// direction. Coordinates run upward from the bottom left throughout. Rectangles are compared
// within a few units of float precision, as little rounding builds up here.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// One row of the placement table. The description is printed with a failure, so the failing row
// can be told apart.
struct ChildCase {
  const char* what;
  // Anchors and pivot are fractions, the anchors of the parent and the pivot of the child. The
  // offset and size are in units, and the size is added to the distance between the anchors.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};

}  // namespace

TEST(RectLayout, ChildRectFollowsAnchorsPivotAndOffsets) {
  // The parent doesn't start at the origin and isn't square, so leaving out its position or
  // swapping the axes changes the results.
  const Rect parent{100.0f, 200.0f, 1000.0f, 500.0f};
  const ChildCase cases[] = {
      {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {500, 400, 200, 100}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {200, 100}, {530, 380, 200, 100}},
      {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 210, 980, 480}},
      {"top right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {890, 590, 200, 100}},
      {"bottom left corner, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {75, 175, 50, 50}},
      {"top strip, stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {100, 620, 1000, 80}},
      {"left half, stretched up", {0, 0}, {0.5f, 1}, {0, 0}, {5, 0}, {0, 0}, {105, 200, 500, 500}},
  };
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.what);
    // For the top strip, the anchors span 1000 × 0, so the size is 1000 × 80. The pivot sits on
    // the top edge at y 700, which puts the lower edge at 700 - 80 = 620.
    ExpectRect(RectLayout::ChildRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta),
               c.expected);
  }
}

TEST(RectLayout, ComposedScaleGrowsAboutThePivotAndNests) {
  RectAffine screen;
  screen.scale = Vector2(0.5f);  // a half-size screen
  // The scales multiply to 0.5 × 2 = 1, and the point (100, 100) must still land on (50, 50), so
  // the result is a shift by -50 on both axes.
  const RectAffine panel = RectLayout::Compose(screen, Vector2(100.0f, 100.0f), Vector2(2.0f));
  // The pivot stays where it was, everything else doubles away from it.
  EXPECT_EQ(panel.Apply(Vector2(100.0f, 100.0f)), Vector2(50.0f, 50.0f));
  EXPECT_EQ(panel.Apply(Vector2(110.0f, 100.0f)), Vector2(60.0f, 50.0f));
  // A scale of 0 flattens one axis onto the pivot: y 150 becomes 100 and then 50 on the screen,
  // while x 120 passes through as 120 - 50 = 70.
  const RectAffine inner = RectLayout::Compose(panel, Vector2(110.0f, 100.0f), Vector2(1.0f, 0.0f));
  EXPECT_EQ(inner.Apply(Vector2(120.0f, 150.0f)), Vector2(70.0f, 50.0f));
  // The round trip uses the panel and not the inner transform, whose zero scale has no inverse.
  EXPECT_EQ(panel.Inverse(panel.Apply(Vector2(7.0f, -3.0f))), Vector2(7.0f, -3.0f));
}

TEST(RectLayout, ScreenScaleFitsTheWholeReferenceAreaTurnedToTheScreen) {
  struct Case {
    Vector2 screen;
    float expected;
  };
  const Case cases[] = {
      {{1080, 1920}, 1.0f},       // the reference phone
      {{540, 960}, 0.5f},         // same shape, half size
      {{1080, 2340}, 1.0f},       // taller phone: width is the tighter
      {{1440, 1920}, 1.0f},       // wider tablet: height is the tighter
      {{1920, 1080}, 1.0f},       // landscape window: the reference turned
      {{844, 390}, 390.0f / 1080.0f},  // a phone on its side: as large as upright
      {{390, 844}, 390.0f / 1080.0f},
      {{2400, 1080}, 1.0f},       // very wide: the height is the tighter
      {{1600, 1080}, 1600.0f / 1920.0f},  // less wide than 16:9: the width is the tighter
      {{1000, 1000}, 1000.0f / 1920.0f},  // square counts as upright
      {{0, 1920}, 1.0f},          // no area yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    const float scale = RectLayout::ScreenScale(c.screen, Vector2(1080.0f, 1920.0f));
    EXPECT_FLOAT_EQ(scale, c.expected);
    if (c.screen.x > 0) {
      const bool landscape = c.screen.x > c.screen.y;
      EXPECT_LE((landscape ? 1920.0f : 1080.0f) * scale, c.screen.x + 1e-3f);
      EXPECT_LE((landscape ? 1080.0f : 1920.0f) * scale, c.screen.y + 1e-3f);
    }
  }
}

TEST(ImageFill, RadialFractionSweepsFromTheOriginInTheChosenDirection) {
  // A wide rectangle: fractions are measured in its own proportions.
  const Rect r{0, 0, 400, 100};
  // The centre is (200, 50). The first four points lie straight out from it along the axes, so
  // their fractions are whole quarters.
  const Vector2 right{350, 50}, top{200, 90}, left{50, 50}, bottom{200, 10}, topRight{400, 100};
  struct Case {
    int origin;
    bool clockwise;
    Vector2 point;
    float expected;
  };
  // The top right corner shows the proportions at work: it counts as 0.125, half way between top
  // and right, whereas the true angle in a rectangle this wide would give about 0.21. Turning the
  // other way mirrors a fraction, so right goes from 0.25 to 0.75.
  const Case cases[] = {
      {FillOrigin::Top, true, top, 0.0f},          {FillOrigin::Top, true, right, 0.25f},
      {FillOrigin::Top, true, bottom, 0.5f},       {FillOrigin::Top, true, left, 0.75f},
      {FillOrigin::Top, true, topRight, 0.125f},   {FillOrigin::Top, false, right, 0.75f},
      {FillOrigin::Top, false, left, 0.25f},       {FillOrigin::Bottom, true, left, 0.25f},
      {FillOrigin::RadialRight, true, bottom, 0.25f}, {FillOrigin::RadialLeft, false, bottom, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.origin << " clockwise " << c.clockwise << " point "
                                    << c.point.x << "," << c.point.y);
    EXPECT_NEAR(ImageFill::RadialFraction(r, c.origin, c.clockwise, c.point), c.expected, 1e-5f);
  }
}

TEST(ImageFill, ContainsOnlyTheShownPart) {
  const Rect r{0, 0, 100, 100};
  // A radial timer from the top, clockwise, a quarter done: only the upper right quadrant shows.
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Radial360, 0.25f, FillOrigin::Top, true, {80, 80}));
  // The upper left point lies at fraction 0.875 and the lower right one at 0.375, both beyond the
  // quarter shown.
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Radial360, 0.25f, FillOrigin::Top, true, {20, 80}));
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Radial360, 0.25f, FillOrigin::Top, true, {80, 20}));
  // An amount of 0 shows nothing, not even the centre, where no angle is defined.
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Radial360, 0.0f, FillOrigin::Top, true, {50, 50}));
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Radial360, 1.0f, FillOrigin::Top, true, {20, 20}));
  // Outside the rectangle the answer is no, even when the image is completely filled.
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Radial360, 1.0f, FillOrigin::Top, true, {120, 20}));
  // Amounts outside 0..1 are clamped.
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Radial360, 3.0f, FillOrigin::Top, true, {20, 20}));
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Radial360, -1.0f, FillOrigin::Top, true, {80, 80}));
  // Bars.
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Horizontal, 0.3f, FillOrigin::Left, true, {25, 50}));
  // From the left, 0.3 of the width covers x 0..30, so 25 is in and 35 is out. From the right it
  // covers 70..100.
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Horizontal, 0.3f, FillOrigin::Left, true, {35, 50}));
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Horizontal, 0.3f, FillOrigin::Right, true, {75, 50}));
  EXPECT_TRUE(ImageFill::Contains(r, FillMethod::Vertical, 0.5f, FillOrigin::VerticalTop, true, {50, 60}));
  // Filling half from the top covers y 50..100, so the point at 40 is out.
  EXPECT_FALSE(ImageFill::Contains(r, FillMethod::Vertical, 0.5f, FillOrigin::VerticalTop, true, {50, 40}));
}

TEST(ImageFill, RadialPolygonRunsAlongTheEdgeThroughTheCornersItPasses) {
  const Rect r{0, 0, 200, 100};
  // The function writes into the caller's array and returns how many points it used, so the array
  // must have room for the largest polygon.
  Vector2 points[ImageFill::MaxPolygonPoints];

  EXPECT_EQ(ImageFill::RadialPolygon(r, 0.0f, FillOrigin::Top, true, points), 0);

  // A quarter from the top, clockwise: centre, top middle, top right corner, right middle.
  ASSERT_EQ(ImageFill::RadialPolygon(r, 0.25f, FillOrigin::Top, true, points), 4);
  // The first point is the centre and the second the start on the edge. The corner in between is
  // needed, or the shape would cut straight across from the top to the right side.
  const Vector2 quarter[] = {{100, 50}, {100, 100}, {200, 100}, {200, 50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, quarter[i].x, 1e-3f) << i;
    EXPECT_NEAR(points[i].y, quarter[i].y, 1e-3f) << i;
  }

  // An eighth counter-clockwise from the bottom ends exactly on the lower right corner, before passing it.
  ASSERT_EQ(ImageFill::RadialPolygon(r, 0.125f, FillOrigin::Bottom, false, points), 3);
  // The end point is the corner itself, so the corner must not be added a second time.
  EXPECT_NEAR(points[2].x, 200.0f, 1e-3f);
  EXPECT_NEAR(points[2].y, 0.0f, 1e-3f);

  // Full: all four corners, closing on the start.
  ASSERT_EQ(ImageFill::RadialPolygon(r, 1.0f, FillOrigin::Top, true, points), 7);
  // Centre, start, four corners and the start again make 7 points. Without the repeated start, the
  // last wedge would be missing.
  EXPECT_NEAR(points[6].x, points[1].x, 1e-3f);
  EXPECT_NEAR(points[6].y, points[1].y, 1e-3f);
}

TEST(ImageFill, FilledRectOfBars) {
  const Rect r{10, 20, 100, 50};
  ExpectRect(ImageFill::FilledRect(r, FillMethod::Horizontal, 0.25f, FillOrigin::Left), {10, 20, 25, 50});
  // A bar from the right keeps the right edge: 10 + 100 - 25 = 85.
  ExpectRect(ImageFill::FilledRect(r, FillMethod::Horizontal, 0.25f, FillOrigin::Right), {85, 20, 25, 50});
  ExpectRect(ImageFill::FilledRect(r, FillMethod::Vertical, 0.4f, FillOrigin::VerticalBottom), {10, 20, 100, 20});
  // 0.4 of 50 is 20, measured down from the top edge at 70, so the bar starts at 50.
  ExpectRect(ImageFill::FilledRect(r, FillMethod::Vertical, 0.4f, FillOrigin::VerticalTop), {10, 50, 100, 20});
  // A radial fill can't be expressed as a smaller rectangle, so the whole one comes back whatever
  // the amount.
  ExpectRect(ImageFill::FilledRect(r, FillMethod::Radial360, 0.4f, 0), r);
}

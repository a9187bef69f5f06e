// Text: the font is found, glyphs are rasterised once, and lines are placed, aligned and broken where
// the interface expects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/render/FontCache.h"
#include "platform/render/FontLocator.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"

using namespace Platform;

namespace {

struct Extent {
  Vector2 lo{1e9f}, hi{-1e9f};
};

Extent ExtentOf(const std::vector<GlyphQuad>& quads) {
  Extent e;
  for (const auto& q : quads) {
    e.lo = glm::min(e.lo, q.min);
    e.hi = glm::max(e.hi, q.max);
  }
  return e;
}

// Rows of glyphs: glyph tops within one line differ by less than half a line (ascenders against
// lower-case letters), tops of different lines by a whole line.
int LineCount(const std::vector<GlyphQuad>& quads, float lineHeight) {
  std::vector<float> tops;
  for (const auto& q : quads) tops.push_back(q.max.y);
  std::sort(tops.begin(), tops.end());
  int rows = tops.empty() ? 0 : 1;
  for (std::size_t i = 1; i < tops.size(); ++i) rows += tops[i] - tops[i - 1] > 0.6f * lineHeight ? 1 : 0;
  return rows;
}

TEST(FontLocator, FindsTheGameFontOnDisk) {
  std::string regular = FontLocator::Find();
  std::string bold = FontLocator::Find(FontLocator::Family, true);
  EXPECT_NE(regular.find("DejaVuSans"), std::string::npos) << regular;
  EXPECT_NE(bold, regular);
}

TEST(GlyphAtlas, AFileThatIsNoFontIsAClearError) {
  try {
    GlyphAtlas atlas("/nonexistent/font.ttf", 24);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
  }
}

class TextLayoutTest : public ::testing::Test {
protected:
  TextLayoutTest() : atlas(FontLocator::Find(), 32) {}
  GlyphAtlas atlas;
  TextLayout layout;
  std::vector<GlyphQuad> quads;
};

TEST_F(TextLayoutTest, GlyphsSeenBeforeAreNotRasterisedAgain) {
  const std::uint32_t start = atlas.revision();
  layout.Layout(atlas, "Coins 1.5K", 32, {0, 0}, {500, 100}, TextAlign::MiddleCenter, quads);
  EXPECT_EQ(atlas.revision(), start) << "printable ASCII is in the atlas from the start";
  layout.Layout(atlas, "Café", 32, {0, 0}, {500, 100}, TextAlign::MiddleCenter, quads);
  const std::uint32_t afterNew = atlas.revision();
  EXPECT_GT(afterNew, start);
  for (int i = 0; i < 3; ++i) layout.Layout(atlas, "Café", 32, {0, 0}, {500, 100}, TextAlign::MiddleCenter, quads);
  EXPECT_EQ(atlas.revision(), afterNew);
}

TEST_F(TextLayoutTest, EveryVisibleCharacterGetsOneQuadInsideTheAtlas) {
  layout.Layout(atlas, "A b", 32, {0, 0}, {500, 100}, TextAlign::UpperLeft, quads);
  ASSERT_EQ(quads.size(), 2u);  // the space draws nothing
  for (const auto& q : quads) {
    EXPECT_LT(q.min.x, q.max.x);
    EXPECT_LT(q.min.y, q.max.y);
    EXPECT_GE(q.uvMin.x, 0.0f);
    EXPECT_LE(q.uvMax.x, 1.0f);
    EXPECT_GE(q.uvMin.y, 0.0f);
    EXPECT_LE(q.uvMax.y, 1.0f);
  }
  EXPECT_LT(quads[0].max.x, quads[1].min.x) << "glyphs run left to right";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
  const Vector2 origin(100, 200), size(600, 300);
  struct Case {
    TextAlign align;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
  };
  const Case cases[] = {{TextAlign::UpperLeft, 0, 0},   {TextAlign::UpperCenter, 1, 0}, {TextAlign::UpperRight, 2, 0},
                        {TextAlign::MiddleLeft, 0, 1},  {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
                        {TextAlign::LowerLeft, 0, 2},   {TextAlign::LowerCenter, 1, 2}, {TextAlign::LowerRight, 2, 2}};
  const float line = static_cast<float>(atlas.lineHeight());
  for (const Case& c : cases) {
    quads.clear();
    layout.Layout(atlas, "Hello", 32, origin, size, c.align, quads);
    Extent e = ExtentOf(quads);
    SCOPED_TRACE(static_cast<int>(c.align));
    EXPECT_GE(e.lo.x, origin.x - 2);
    EXPECT_LE(e.hi.x, origin.x + size.x + 2);
    if (c.column == 0) {
      EXPECT_NEAR(e.lo.x, origin.x, 6);
    }
    if (c.column == 1) {
      EXPECT_NEAR(0.5f * (e.lo.x + e.hi.x), origin.x + 0.5f * size.x, 6);
    }
    if (c.column == 2) {
      EXPECT_NEAR(e.hi.x, origin.x + size.x, 6);
    }
    if (c.row == 0) {
      EXPECT_NEAR(e.hi.y, origin.y + size.y, 0.5f * line);
    }
    if (c.row == 1) {
      EXPECT_NEAR(0.5f * (e.lo.y + e.hi.y), origin.y + 0.5f * size.y, 0.3f * line);
    }
    if (c.row == 2) {
      EXPECT_NEAR(e.lo.y, origin.y, 0.5f * line);
    }
  }
}

TEST_F(TextLayoutTest, LongLinesBreakAtSpacesAndNewlinesAlwaysBreak) {
  const float line = static_cast<float>(atlas.lineHeight());
  layout.Layout(atlas, "one two three four", 32, {0, 0}, {140, 400}, TextAlign::UpperLeft, quads);
  EXPECT_EQ(LineCount(quads, line), 3);  // "one two", "three", "four"
  EXPECT_LE(ExtentOf(quads).hi.x, 142.0f);

  quads.clear();
  layout.Layout(atlas, "one two three four", 32, {0, 0}, {2000, 400}, TextAlign::UpperLeft, quads);
  EXPECT_EQ(LineCount(quads, line), 1);

  quads.clear();
  layout.Layout(atlas, "a\nb\nc", 32, {0, 0}, {2000, 400}, TextAlign::UpperLeft, quads);
  EXPECT_EQ(LineCount(quads, line), 3);

  // A word longer than the line stays whole on a line of its own.
  quads.clear();
  layout.Layout(atlas, "x Incomprehensibilities", 32, {0, 0}, {60, 400}, TextAlign::UpperLeft, quads);
  EXPECT_EQ(LineCount(quads, line), 2);
  EXPECT_EQ(quads.size(), 1u + 21u);
}

TEST_F(TextLayoutTest, MeasureMatchesWhatLayoutDraws) {
  Vector2 size = layout.Measure(atlas, "Level 12", 32);
  layout.Layout(atlas, "Level 12", 32, {0, 0}, {0, 0}, TextAlign::LowerLeft, quads);
  Extent e = ExtentOf(quads);
  EXPECT_NEAR(size.x, e.hi.x - e.lo.x, 5.0f);
  EXPECT_FLOAT_EQ(size.y, static_cast<float>(atlas.lineHeight()));
  Vector2 two = layout.Measure(atlas, "Level 12\nx", 32);
  EXPECT_FLOAT_EQ(two.x, size.x);
  EXPECT_FLOAT_EQ(two.y, 2.0f * size.y);
  // Half the size measures half as wide, from the same atlas.
  Vector2 half = layout.Measure(atlas, "Level 12", 16);
  EXPECT_NEAR(half.x, 0.5f * size.x, 1.0f);
  EXPECT_EQ(layout.Measure(atlas, "", 32), Vector2(0.0f));
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<char32_t> expected;
  };
  const Case cases[] = {
      {"Ab", {U'A', U'b'}},
      {"\xC3\xA9", {U'\u00E9'}},                 // é
      {"\xE2\x82\xAC", {U'\u20AC'}},             // €
      {"\xF0\x9F\x8D\x94", {U'\U0001F354'}},     // hamburger
      {"\xE2\x82", {0xFFFD, 0xFFFD}},            // cut short
      {"\xC3(", {0xFFFD, U'('}},                  // a continuation byte missing
      {"\xFF" "a", {0xFFFD, U'a'}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    for (std::size_t i = 0; i < c.text.size();) got.push_back(TextLayout::NextCodepoint(c.text, i));
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(FontCache, AnimatedSizesShareAFewAtlases) {
  FontCache fonts;
  std::set<GlyphAtlas*> atlases;
  for (float size = 40.0f; size <= 48.0f; size += 0.25f) atlases.insert(&fonts.Atlas(size, false));
  EXPECT_LE(atlases.size(), 3u);
  for (float size : {7.0f, 12.3f, 40.0f, 300.0f}) {
    EXPECT_GE(static_cast<float>(FontCache::SizeStep(size)), std::min(size, 256.0f)) << size;
  }
  EXPECT_NE(&fonts.Atlas(32, false), &fonts.Atlas(32, true));
}

}  // namespace

// Text: the font is found, glyphs are rasterised once, and lines are placed, aligned and broken where
// the interface expects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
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

// A file written into the test's temporary folder.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GlyphAtlas, AFileThatIsNoFontIsAClearError) {
  const std::string font = ReadFile(FontLocator::Find());
  ASSERT_GT(font.size(), 100000u);
  std::string damaged = font;
  damaged[20] = '\x7f';  // the first table's offset now lies far beyond the end of the file
  const std::string paths[] = {
      "/nonexistent/font.ttf",
      WriteFile("empty.ttf", ""),
      WriteFile("text.ttf", "this is a shopping list, not a font\n"),
      WriteFile("cut.ttf", font.substr(0, 4096)),  // the table directory promises more than the file holds
      WriteFile("damaged.ttf", damaged),
  };
  for (const std::string& path : paths) {
    try {
      GlyphAtlas atlas(path, 24);
      ADD_FAILURE() << "expected an error for " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(GlyphAtlas, MetricsFollowTheFontsEmSquare) {
  // The em square is the pixel size: DejaVu Sans's line is 1.164 em and its ascent 0.928 em, each
  // rounded up to whole pixels.
  for (int size : {16, 32, 56}) {
    GlyphAtlas atlas(FontLocator::Find(), size);
    EXPECT_EQ(atlas.lineHeight(), static_cast<int>(std::ceil(size * 2384.0 / 2048.0))) << size;
    EXPECT_EQ(atlas.ascent(), static_cast<int>(std::ceil(size * 1901.0 / 2048.0))) << size;
    EXPECT_NEAR(atlas.Get(U'M').advance, size * 1767.0f / 2048.0f, 0.01f) << size;
  }
}

TEST(GlyphAtlas, ACharacterTheFontLacksDrawsTheReplacementCharacter) {
  GlyphAtlas atlas(FontLocator::Find(), 32);
  const Glyph missing = atlas.Get(U'\U0001F354');
  const Glyph replacement = atlas.Get(0xFFFD);
  EXPECT_GT(replacement.w, 0);
  EXPECT_EQ(missing.x, replacement.x);
  EXPECT_EQ(missing.y, replacement.y);
  EXPECT_EQ(missing.advance, replacement.advance);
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

TEST_F(TextLayoutTest, PairsOfLettersAreKerned) {
  // "AV", "To" and "Y." sit closer than their letters' advances; "HH" has no kerning.
  const struct {
    const char* pair;
    bool kerned;
  } cases[] = {{"AV", true}, {"To", true}, {"Y.", true}, {"HH", false}};
  for (const auto& c : cases) {
    const float apart = layout.Measure(atlas, std::string(1, c.pair[0]), 32).x + layout.Measure(atlas, std::string(1, c.pair[1]), 32).x;
    const float together = layout.Measure(atlas, c.pair, 32).x;
    if (c.kerned) {
      EXPECT_LT(together, apart - 0.5f) << c.pair;
    } else {
      EXPECT_FLOAT_EQ(together, apart) << c.pair;
    }
  }
}

TEST_F(TextLayoutTest, LettersStandOnOneBaselineOnWholePixels) {
  // The line's top is 100.4: it lands on 100, and the baseline one ascent below it.
  layout.Layout(atlas, "Hxp", 32, {10.3f, 0.0f}, {500.0f, 100.4f}, TextAlign::UpperLeft, quads);
  ASSERT_EQ(quads.size(), 3u);
  const float baseline = 100.0f - static_cast<float>(atlas.ascent());
  EXPECT_NEAR(quads[0].min.y, baseline, 1.0f) << "H";
  EXPECT_NEAR(quads[1].min.y, baseline, 1.0f) << "x";
  EXPECT_LT(quads[2].min.y, baseline - 5.0f) << "p reaches below the baseline";
  EXPECT_NEAR(quads[0].max.y, baseline + 23.0f, 1.5f) << "capitals are 0.73 em tall";
  for (const GlyphQuad& q : quads) {
    EXPECT_EQ(q.min.x, std::round(q.min.x));
    EXPECT_EQ(q.max.y, std::round(q.max.y));
  }
}

TEST_F(TextLayoutTest, AMovingLabelMovesAsOnePiece) {
  // Slid by fractions of a pixel, the glyphs keep their distances to each other: they never wobble.
  std::vector<float> first;
  for (float shift : {0.0f, 0.2f, 0.5f, 0.7f, 1.4f, 2.5f}) {
    quads.clear();
    layout.Layout(atlas, "Wallet 1,250", 32, {100.0f + shift, 0.0f}, {400.0f, 50.0f}, TextAlign::MiddleLeft, quads);
    ASSERT_FALSE(quads.empty());
    std::vector<float> offsets;
    for (const GlyphQuad& q : quads) offsets.push_back(q.min.x - quads[0].min.x);
    if (first.empty()) first = offsets;
    EXPECT_EQ(offsets, first) << "shifted by " << shift;
    EXPECT_NEAR(quads[0].min.x, 100.0f + shift + static_cast<float>(atlas.Get(U'W').left), 0.5f) << shift;
  }
}

TEST_F(TextLayoutTest, MeasureMatchesWhatLayoutDraws) {
  Vector2 size = layout.Measure(atlas, "Level 12", 32);
  layout.Layout(atlas, "Level 12", 32, {0, 0}, {0, 0}, TextAlign::LowerLeft, quads);
  Extent e = ExtentOf(quads);
  // The measure runs from the first pen position to the last advance; the ink lies inside it by the
  // side bearings of the first and last letters (each glyph drawn within half a pixel of its pen).
  const Glyph first = atlas.Get(U'L'), last = atlas.Get(U'2');
  const float bearings = static_cast<float>(first.left) + (last.advance - static_cast<float>(last.left + last.w));
  EXPECT_NEAR(size.x - bearings, e.hi.x - e.lo.x, 1.0f);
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

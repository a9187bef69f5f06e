#pragma once
// TextLayout: places the glyphs of a UTF-8 string inside a rectangle: lines broken at '\n', and at
// spaces where a line would be wider than the rectangle (a word longer than the line overflows), each
// line aligned left, centred or right, the block aligned to the top, middle or bottom. Coordinates are
// frame pixels with y up. The instance keeps its scratch lists, so laying out allocates nothing once
// they have grown.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/OverlayDrawList.h"

namespace Platform {

struct GlyphQuad {
  Vector2 min, max;      // bottom-left and top-right in frame pixels
  Vector2 uvMin, uvMax;  // in the atlas bitmap (v from the top row)
};

class TextLayout {
public:
  // Appends one quad per visible glyph to `out`. `pixelSize` may differ a little from the atlas's own
  // size; glyphs are scaled to it.
  void Layout(GlyphAtlas& atlas, std::string_view text, float pixelSize, Vector2 origin, Vector2 size,
              TextAlign align, std::vector<GlyphQuad>& out);
  // Width of the widest line and height of all lines, with no wrapping.
  Vector2 Measure(GlyphAtlas& atlas, std::string_view text, float pixelSize);

  // A font-free estimate for the headless game: 0.6 of the size per character, lines 1.2 high.
  static Vector2 ApproximateSize(std::string_view text, float pixelSize, bool bold);
  // Decodes the code point at `index` and moves past it; malformed bytes read as U+FFFD.
  static char32_t NextCodepoint(std::string_view text, std::size_t& index);

private:
  struct Line {
    int begin, end;  // into _chars
    float width;
  };
  void Decode(std::string_view text);
  void BreakLines(GlyphAtlas& atlas, float scale, float maxWidth);
  float Advance(GlyphAtlas& atlas, int index, float scale);

  std::vector<char32_t> _chars;
  std::vector<Line> _lines;
};

}  // namespace Platform

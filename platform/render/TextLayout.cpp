/*
 * Turns UTF-8 text into glyph rectangles, or only into a size. Decode fills the code point list,
 * BreakLines cuts it into index ranges with their widths, and Layout walks those ranges from the
 * top line down; Measure stops once the lines are known. Both overwrite the same scratch lists, so
 * those hold just the latest text. ApproximateSize needs neither the lists nor an atlas.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// The index must be inside the text. Each call moves it at least one byte, so loops over malformed
// text still end.
char32_t TextLayout::NextCodepoint(std::string_view text, std::size_t& index) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(index);
  // The lead byte's high bits tell how many bytes follow: 0xC3 gives 1, while a stray continuation
  // byte such as 0x80 gives -1.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || index + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    ++index;
    return extra == 0 ? lead : 0xFFFD;
  }
  // The mask keeps the lead's payload bits. For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
  // 0xE9.
  char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = byte(index + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Stops at the offending byte instead of passing it, so C3 41 reads as U+FFFD and then 'A'.
      index += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  index += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void TextLayout::Decode(std::string_view text) {
  _chars.clear();
  for (std::size_t i = 0; i < text.size();) _chars.push_back(NextCodepoint(text, i));
}

float TextLayout::Advance(GlyphAtlas& atlas, int index, float scale) {
  char32_t c = _chars[static_cast<std::size_t>(index)];
  float advance = atlas.Get(c).advance;
  // The advance includes kerning against the previous character, except across a newline.
  if (index > 0 && _chars[static_cast<std::size_t>(index - 1)] != U'\n') {
    advance += atlas.Kerning(_chars[static_cast<std::size_t>(index - 1)], c);
  }
  return advance * scale;
}

void TextLayout::BreakLines(GlyphAtlas& atlas, float scale, float maxWidth) {
  _lines.clear();
  const int count = static_cast<int>(_chars.size());
  int begin = 0, lastSpace = -1;
  float width = 0.0f, widthAtSpace = 0.0f;
  for (int i = 0; i < count; ++i) {
    char32_t c = _chars[static_cast<std::size_t>(i)];
    if (c == U'\n') {
      _lines.push_back({begin, i, width});
      begin = i + 1;
      width = 0.0f;
      lastSpace = -1;
      continue;
    }
    float advance = Advance(atlas, i, scale);
    // A space never starts a break, and without a space on this line the word runs over. With
    // advances of 10 and a maxWidth of 50, "aaa bbb" breaks at the second b: the first line is 30
    // wide and the next restarts at 10.
    if (maxWidth > 0.0f && c != U' ' && width + advance > maxWidth && lastSpace >= begin) {
      // Break at the last space: the space itself is dropped.
      _lines.push_back({begin, lastSpace, widthAtSpace});
      begin = lastSpace + 1;
      width = 0.0f;
      // Measures again the characters already passed since the space, as they now open the new
      // line.
      for (int k = begin; k < i; ++k) width += Advance(atlas, k, scale);
      lastSpace = -1;
    }
    if (c == U' ') {
      lastSpace = i;
      widthAtSpace = width;
    }
    width += advance;
  }
  // Runs even when the range is empty, so a trailing newline still adds a line to the height.
  _lines.push_back({begin, count, width});
}

void TextLayout::Layout(GlyphAtlas& atlas, std::string_view text, float pixelSize, Vector2 origin, Vector2 size,
                        TextAlign align, std::vector<GlyphQuad>& out) {
  if (text.empty() || pixelSize <= 0.0f) return;
  const float scale = pixelSize / static_cast<float>(atlas.pixelSize());
  Decode(text);
  BreakLines(atlas, scale, size.x);
  const float lineHeight = static_cast<float>(atlas.lineHeight()) * scale;
  const float blockHeight = lineHeight * static_cast<float>(_lines.size());
  const int a = static_cast<int>(align);
  // Relies on the enum running row by row: 5 gives column 2 and row 1, right and middle.
  const int column = a % 3, row = a / 3;  // column: left, centre, right; row: upper, middle, lower
  // The y of the block's top edge. A 40-high block centred in a height of 100 starts 70 above the
  // origin, leaving 30 on either side.
  float top = row == 0 ? origin.y + size.y
            : row == 1 ? origin.y + 0.5f * (size.y + blockHeight)
                       : origin.y + blockHeight;
  // The width divides both u and v, so the atlas bitmap has to be square.
  const float atlasSize = static_cast<float>(atlas.bitmapWidth());
  for (const Line& line : _lines) {
    const float start = column == 0 ? origin.x : column == 1 ? origin.x + 0.5f * (size.x - line.width) : origin.x + size.x - line.width;
    // The pen keeps the font's fractional advances; each glyph and the line's top land on whole pixels,
    // so a glyph drawn at its atlas's size is copied texel for pixel instead of blurred between two.
    // Glyphs are rounded against the line's rounded start, so a moving label moves as one piece.
    const float lineLeft = std::round(start), lineTop = std::round(top);
    float x = 0.0f;  // the pen, from the line's start
    for (int i = line.begin; i < line.end; ++i) {
      float advance = Advance(atlas, i, scale);
      Glyph g = atlas.Get(_chars[static_cast<std::size_t>(i)]);
      // A glyph without pixels adds no quad but still moves the pen.
      if (g.w > 0 && g.h > 0) {
        // Kerning moves the pen before the glyph; the advance includes it.
        float kern = advance - g.advance * scale;
        GlyphQuad q;
        q.min.x = lineLeft + std::round(x + kern + static_cast<float>(g.left) * scale);
        q.max.x = q.min.x + static_cast<float>(g.w) * scale;
        q.max.y = lineTop - static_cast<float>(g.top) * scale;
        q.min.y = q.max.y - static_cast<float>(g.h) * scale;
        // As v runs down from the top row, uvMin.y belongs to the quad's upper edge, max.y.
        q.uvMin = {static_cast<float>(g.x) / atlasSize, static_cast<float>(g.y) / atlasSize};
        q.uvMax = {static_cast<float>(g.x + g.w) / atlasSize, static_cast<float>(g.y + g.h) / atlasSize};
        out.push_back(q);
      }
      x += advance;
    }
    top -= lineHeight;
  }
}

Vector2 TextLayout::Measure(GlyphAtlas& atlas, std::string_view text, float pixelSize) {
  if (text.empty() || pixelSize <= 0.0f) return {0.0f, 0.0f};
  const float scale = pixelSize / static_cast<float>(atlas.pixelSize());
  Decode(text);
  // A zero width turns wrapping off.
  BreakLines(atlas, scale, 0.0f);
  float width = 0.0f;
  for (const Line& line : _lines) width = std::max(width, line.width);
  return {width, static_cast<float>(atlas.lineHeight()) * scale * static_cast<float>(_lines.size())};
}

Vector2 TextLayout::ApproximateSize(std::string_view text, float pixelSize, bool bold) {
  if (text.empty()) return {0.0f, 0.0f};
  int lines = 1, longest = 0, current = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = NextCodepoint(text, i);
    if (c == U'\n') {
      ++lines;
      current = 0;
      continue;
    }
    // Counts code points, not bytes: "ab\nabc" at size 10, not bold, gives 18 x 24.
    longest = std::max(longest, ++current);
  }
  float perChar = pixelSize * (bold ? 0.65f : 0.6f);
  return {perChar * static_cast<float>(longest), 1.2f * pixelSize * static_cast<float>(lines)};
}

}  // namespace Platform

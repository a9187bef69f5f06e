#pragma once
// FontFace: one TrueType font file read into memory, and what the glyph atlases ask of it: which glyph
// draws a character, the font's vertical metrics, a glyph's advance, box and coverage at a scale, and
// the kerning between two glyphs. Drawn through stb_truetype, the same on every platform.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class FontFace {
public:
  // Reads `path`. Throws std::runtime_error naming the file when it cannot be read or holds no
  // TrueType font.
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return _path; }

  // Pixels per font unit for a font whose em square is `pixelSize` pixels tall.
  float ScaleForSize(float pixelSize) const;
  // Above the baseline, below it (negative) and the gap between lines, in font units.
  int ascender() const { return _ascender; }
  int descender() const { return _descender; }
  int lineGap() const { return _lineGap; }

  // The glyph that draws `codepoint`, 0 when the font has none.
  int GlyphIndex(char32_t codepoint) const;
  // Horizontal advance in font units.
  int Advance(int glyph) const;
  // Adjustment of the advance between two glyphs, in font units.
  int Kerning(int first, int second) const;

  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen on the baseline, y down
  };
  Box PixelBox(int glyph, float scale) const;
  // Writes the glyph's coverage (0 to 255) into `out`, the box's size, rows `stride` bytes apart.
  void Rasterise(int glyph, float scale, std::uint8_t* out, int width, int height, int stride) const;

private:
  struct Font;
  std::string _path;
  std::vector<unsigned char> _data;
  std::unique_ptr<Font> _font;
  int _ascender = 0, _descender = 0, _lineGap = 0;
};

}  // namespace Platform

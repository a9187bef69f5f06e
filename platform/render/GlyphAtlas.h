#pragma once
// GlyphAtlas: the glyphs of one font at one pixel size, rasterised once through SDL_ttf into a
// single-channel coverage bitmap that the renderer uploads as a texture. Printable ASCII is rasterised
// when the atlas is made; any other character the first time it is asked for. Steady frames that draw
// text already seen rasterise nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Platform {

struct Glyph {
  int x = 0, y = 0, w = 0, h = 0;  // in the bitmap, rows from the top
  int left = 0;                    // from the pen position to the bitmap's left edge
  int top = 0;                     // from the line's top down to the bitmap's top edge
  int advance = 0;
};

class GlyphAtlas {
public:
  // Opens `fontPath` at `pixelSize`. Throws std::runtime_error when the file cannot be read as a font.
  GlyphAtlas(const std::string& fontPath, int pixelSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  int pixelSize() const { return _pixelSize; }
  int lineHeight() const { return _lineHeight; }  // distance between baselines
  int ascent() const { return _ascent; }

  // The glyph of `codepoint`, rasterised now if it is new; a character the font lacks gives the
  // font's missing-glyph box. Never returns nullptr.
  const Glyph& Get(char32_t codepoint);
  int Kerning(char32_t previous, char32_t next) const;

  int bitmapWidth() const { return _size; }
  int bitmapHeight() const { return _size; }
  const std::vector<std::uint8_t>& bitmap() const { return _bitmap; }
  // Bumped whenever the bitmap changes, so the renderer knows to upload it again.
  std::uint32_t revision() const { return _revision; }

private:
  void Rasterise(char32_t codepoint, Glyph& out);
  bool Place(int w, int h, int& x, int& y);
  void Reset();

  TTF_Font* _font = nullptr;
  int _pixelSize;
  int _lineHeight = 0;
  int _ascent = 0;
  int _size;
  std::vector<std::uint8_t> _bitmap;
  std::unordered_map<char32_t, Glyph> _glyphs;
  int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
  std::uint32_t _revision = 1;
};

}  // namespace Platform

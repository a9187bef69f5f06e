#pragma once
// GlyphAtlas: the glyphs of one font face at one pixel size, rasterised once into a single-channel
// coverage bitmap that the renderer uploads as a texture. Printable ASCII is rasterised when the atlas
// is made; any other character the first time it is asked for. Steady frames that draw text already
// seen rasterise nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/FontFace.h"

namespace Platform {

struct Glyph {
  int x = 0, y = 0, w = 0, h = 0;  // in the bitmap, rows from the top
  int left = 0;                    // from the pen position to the bitmap's left edge
  int top = 0;                     // from the line's top down to the bitmap's top edge
  float advance = 0;               // pixels, as the font has it (not rounded)
  int index = 0;                   // the font's glyph
};

class GlyphAtlas {
public:
  GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize);
  // Reads `fontPath` (throws std::runtime_error naming it when it is no readable font) at `pixelSize`.
  GlyphAtlas(const std::string& fontPath, int pixelSize);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  int pixelSize() const { return _pixelSize; }
  int lineHeight() const { return _lineHeight; }  // distance between baselines
  int ascent() const { return _ascent; }

  // The glyph of `codepoint`, rasterised now if it is new; a character the font lacks gives the
  // font's replacement character (or '?'). Never returns nullptr.
  const Glyph& Get(char32_t codepoint);
  // Pixels to add to the advance of `previous` when `next` follows it.
  float Kerning(char32_t previous, char32_t next) const;

  int bitmapWidth() const { return _size; }
  int bitmapHeight() const { return _size; }
  const std::vector<std::uint8_t>& bitmap() const { return _bitmap; }
  // Bumped whenever the bitmap changes, so the renderer knows to upload it again.
  std::uint32_t revision() const { return _revision; }

private:
  void Rasterise(int index, Glyph& out);
  bool Place(int w, int h, int& x, int& y);
  void Reset();
  int IndexOf(char32_t codepoint) const;

  std::shared_ptr<const FontFace> _face;
  int _pixelSize;
  float _scale = 0;  // pixels per font unit
  int _lineHeight = 0;
  int _ascent = 0;
  int _size;
  std::vector<std::uint8_t> _bitmap;
  std::unordered_map<char32_t, Glyph> _glyphs;
  // Kerning between printable ASCII characters, filled in as pairs are met (NaN: not yet looked up),
  // so the font's kerning tables are searched once per pair and a frame allocates nothing for it.
  mutable std::vector<float> _asciiKerning;
  int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
  std::uint32_t _revision = 1;
};

}  // namespace Platform

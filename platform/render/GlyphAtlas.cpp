#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr char32_t kFirstAscii = 32, kLastAscii = 126, kAsciiCount = kLastAscii - kFirstAscii + 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize)
    : _face(std::move(face)),
      _pixelSize(std::clamp(pixelSize, 4, 256)),
      _size(_pixelSize <= 40 ? 512 : (_pixelSize <= 96 ? 1024 : 2048)) {
  // The em square is `pixelSize` pixels tall; the line and the ascent are rounded up to whole pixels.
  _scale = _face->ScaleForSize(static_cast<float>(_pixelSize));
  _lineHeight = static_cast<int>(std::ceil(static_cast<float>(_face->ascender() - _face->descender() + _face->lineGap()) * _scale));
  _ascent = static_cast<int>(std::ceil(static_cast<float>(_face->ascender()) * _scale));
  _asciiKerning.assign(kAsciiCount * kAsciiCount, std::numeric_limits<float>::quiet_NaN());
  Reset();
}

GlyphAtlas::GlyphAtlas(const std::string& fontPath, int pixelSize)
    : GlyphAtlas(std::make_shared<const FontFace>(fontPath), pixelSize) {}

void GlyphAtlas::Reset() {
  _bitmap.assign(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size), 0);
  _glyphs.clear();
  _shelfX = _shelfY = 1;
  _shelfHeight = 0;
  ++_revision;
  for (char32_t c = kFirstAscii; c <= kLastAscii; ++c) Get(c);
}

const Glyph& GlyphAtlas::Get(char32_t codepoint) {
  auto it = _glyphs.find(codepoint);
  if (it != _glyphs.end()) return it->second;
  const int index = _face->GlyphIndex(codepoint);
  if (index == 0 && codepoint != 0xFFFD && codepoint != U'?') {
    const Glyph& missing = Get(_face->GlyphIndex(0xFFFD) != 0 ? 0xFFFD : U'?');
    return _glyphs.emplace(codepoint, missing).first->second;
  }
  Glyph glyph;
  Rasterise(index, glyph);
  return _glyphs.emplace(codepoint, glyph).first->second;
}

int GlyphAtlas::IndexOf(char32_t codepoint) const {
  auto it = _glyphs.find(codepoint);
  return it != _glyphs.end() ? it->second.index : _face->GlyphIndex(codepoint);
}

float GlyphAtlas::Kerning(char32_t previous, char32_t next) const {
  const auto lookUp = [&] { return static_cast<float>(_face->Kerning(IndexOf(previous), IndexOf(next))) * _scale; };
  if (previous < kFirstAscii || previous > kLastAscii || next < kFirstAscii || next > kLastAscii) return lookUp();
  float& known = _asciiKerning[(previous - kFirstAscii) * kAsciiCount + (next - kFirstAscii)];
  if (std::isnan(known)) known = lookUp();
  return known;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (_shelfX + w + 1 > _size) {
    _shelfY += _shelfHeight + 1;
    _shelfX = 1;
    _shelfHeight = 0;
  }
  if (_shelfY + h + 1 > _size || w + 2 > _size) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += w + 1;
  _shelfHeight = std::max(_shelfHeight, h);
  return true;
}

void GlyphAtlas::Rasterise(int index, Glyph& out) {
  out = Glyph{};
  out.index = index;
  out.advance = static_cast<float>(_face->Advance(index)) * _scale;
  const FontFace::Box box = _face->PixelBox(index, _scale);
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0) return;  // white space only advances
  int px = 0, py = 0;
  if (!Place(w, h, px, py)) {
    // The atlas is full: start again (printable ASCII comes back at once, the rest on demand).
    // A glyph too big even for an empty atlas only advances.
    if (_glyphs.size() > 95) {
      Reset();
      Rasterise(index, out);
    }
    return;
  }
  // Glyphs sit one empty texel apart, so the filtering at a glyph's edge never reaches its neighbour.
  _face->Rasterise(index, _scale, &_bitmap[static_cast<std::size_t>(py) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(px)],
                   w, h, _size);
  out.x = px;
  out.y = py;
  out.w = w;
  out.h = h;
  out.left = box.x0;
  out.top = _ascent + box.y0;
  ++_revision;
}

}  // namespace Platform

#include "platform/render/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

// A surface converted to 32-bit ARGB so the coverage can be read from its alpha.
SDL_Surface* ToArgb(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const std::string& fontPath, int pixelSize)
    : _pixelSize(std::clamp(pixelSize, 4, 256)), _size(_pixelSize <= 40 ? 512 : (_pixelSize <= 96 ? 1024 : 2048)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
  _font = TTF_OpenFont(fontPath.c_str(), _pixelSize);
  if (!_font) {
    std::string reason = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("Cannot open the font " + fontPath + ": " + reason);
  }
  TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
  _lineHeight = TTF_FontLineSkip(_font);
  _ascent = TTF_FontAscent(_font);
  Reset();
}

GlyphAtlas::~GlyphAtlas() {
  if (_font) TTF_CloseFont(_font);
  TTF_Quit();
}

void GlyphAtlas::Reset() {
  _bitmap.assign(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size), 0);
  _glyphs.clear();
  _shelfX = _shelfY = 1;
  _shelfHeight = 0;
  ++_revision;
  for (char32_t c = 32; c < 127; ++c) Get(c);
}

const Glyph& GlyphAtlas::Get(char32_t codepoint) {
  auto it = _glyphs.find(codepoint);
  if (it != _glyphs.end()) return it->second;
  if (codepoint != 0xFFFD && codepoint != U'?' && !TTF_GlyphIsProvided32(_font, static_cast<Uint32>(codepoint))) {
    const Glyph& missing = Get(TTF_GlyphIsProvided32(_font, 0xFFFD) ? 0xFFFD : U'?');
    return _glyphs.emplace(codepoint, missing).first->second;
  }
  Glyph glyph;
  Rasterise(codepoint, glyph);
  return _glyphs.emplace(codepoint, glyph).first->second;
}

int GlyphAtlas::Kerning(char32_t previous, char32_t next) const {
  return TTF_GetFontKerningSizeGlyphs32(_font, static_cast<Uint32>(previous), static_cast<Uint32>(next));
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

void GlyphAtlas::Rasterise(char32_t codepoint, Glyph& out) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(_font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance);
  out = Glyph{};
  out.advance = advance;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* cell = ToArgb(TTF_RenderGlyph32_Blended(_font, static_cast<Uint32>(codepoint), white));
  if (!cell) return;  // white space and unrenderable glyphs only advance
  // Crop the cell (a full line high, starting at the pen, or earlier for glyphs reaching left of it)
  // to the pixels the glyph covers.
  SDL_LockSurface(cell);
  int x0 = cell->w, y0 = cell->h, x1 = -1, y1 = -1;
  auto alpha = [cell](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(cell->pixels) + y * cell->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  for (int y = 0; y < cell->h; ++y) {
    for (int x = 0; x < cell->w; ++x) {
      if (alpha(x, y) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 >= 0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1, px = 0, py = 0;
    if (!Place(w, h, px, py)) {
      SDL_UnlockSurface(cell);
      SDL_FreeSurface(cell);
      // The atlas is full: start again (printable ASCII comes back at once, the rest on demand).
      // A glyph too big even for an empty atlas only advances.
      if (_glyphs.size() > 95) {
        Reset();
        Rasterise(codepoint, out);
      }
      return;
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        _bitmap[static_cast<std::size_t>(py + y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(px + x)] =
            alpha(x0 + x, y0 + y);
      }
    }
    out.x = px;
    out.y = py;
    out.w = w;
    out.h = h;
    out.left = x0 + std::min(0, minx);
    out.top = y0;
    ++_revision;
  }
  SDL_UnlockSurface(cell);
  SDL_FreeSurface(cell);
}

}  // namespace Platform

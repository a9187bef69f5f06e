#include "platform/render/FontFace.h"

#include "platform/core/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

// stb_truetype's functions are compiled here and kept private to this file.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Platform {

struct FontFace::Font {
  stbtt_fontinfo info{};
};

namespace {

// A regular file of at most 64 MiB (the game's fonts are under 1 MiB): a FIFO or a device put in the
// font's place must not hang or flood the start.
std::vector<unsigned char> ReadFile(const std::string& path) {
  try {
    const std::string bytes = FileAccess::ReadRegular(path, 64u * 1024u * 1024u);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  } catch (const FileAccessError& refused) {
    throw std::runtime_error(std::string("Cannot read the font ") + refused.what());
  }
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// stb_truetype trusts the file's table directory; a truncated or damaged file must not make it read
// past the end, so every table the directory lists has to lie inside the file.
bool TablesLieInside(const std::vector<unsigned char>& data) {
  if (data.size() < 12) return false;
  const std::size_t tables = (std::size_t(data[4]) << 8) | data[5];
  // The directory is a 12-byte header plus 16 bytes per table, so 10 tables need at least 172
  // bytes.
  if (tables == 0 || 12 + 16 * tables > data.size()) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const unsigned char* record = data.data() + 12 + 16 * i;
    // The sum is taken in 64 bits: in 32 bits, 0xFFFFFFF0 + 0x20 would wrap to 0x10 and pass the
    // test.
    const std::uint64_t offset = BigEndian32(record + 8), length = BigEndian32(record + 12);
    if (offset + length > data.size()) return false;
  }
  return true;
}

}  // namespace

FontFace::FontFace(const std::string& path) : _path(path), _data(ReadFile(path)), _font(std::make_unique<Font>()) {
  // The order matters: stb parses the data only after the table check has passed. The font must
  // start at offset 0, where that check read the directory, so font collections are refused.
  const bool truetype = TablesLieInside(_data) && stbtt_GetFontOffsetForIndex(_data.data(), 0) == 0 &&
                        stbtt_InitFont(&_font->info, _data.data(), 0) != 0;
  if (!truetype) throw std::runtime_error("Cannot open the font " + path + ": not a TrueType font file");
  stbtt_GetFontVMetrics(&_font->info, &_ascender, &_descender, &_lineGap);
}

// Defaulted here because destroying the owned Font needs its full definition.
FontFace::~FontFace() = default;

float FontFace::ScaleForSize(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&_font->info, pixelSize); }

int FontFace::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&_font->info, static_cast<int>(codepoint));
}

int FontFace::Advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&_font->info, glyph, &advance, &bearing);
  return advance;
}

int FontFace::Kerning(int first, int second) const { return stbtt_GetGlyphKernAdvance(&_font->info, first, second); }

FontFace::Box FontFace::PixelBox(int glyph, float scale) const {
  Box box;
  stbtt_GetGlyphBitmapBox(&_font->info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

void FontFace::Rasterise(int glyph, float scale, std::uint8_t* out, int width, int height, int stride) const {
  stbtt_MakeGlyphBitmap(&_font->info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace Platform

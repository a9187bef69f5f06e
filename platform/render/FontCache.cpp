/*
 * Hands out glyph atlases by pixel size and weight. Atlas rounds the size to a step and looks it
 * up; on a miss it builds the atlas from a face that is loaded once and shared by the sizes of
 * that weight.
 */
#include "platform/render/FontCache.h"

#include <cmath>

#include "platform/render/FontLocator.h"

namespace Platform {

FontCache::FontCache() : FontCache(FontLocator::Find(FontLocator::Family, false), FontLocator::Find(FontLocator::Family, true)) {}

FontCache::FontCache(std::string regularPath, std::string boldPath)
    : _regular(std::move(regularPath)), _bold(std::move(boldPath)) {}

int FontCache::SizeStep(float pixelSize) {
  static const int steps[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 71,
                              80, 90, 100, 112, 126, 142, 160, 180, 200, 225, 256};
  // The first step not below the request wins: 23 gives 25. Anything above 256 shares the 256
  // atlas.
  for (int s : steps) {
    if (pixelSize <= static_cast<float>(s)) return s;
  }
  return 256;
}

std::shared_ptr<const FontFace> FontCache::Face(bool bold) {
  std::shared_ptr<const FontFace>& face = bold ? _boldFace : _regularFace;
  if (!face) face = std::make_shared<const FontFace>(bold ? _bold : _regular);
  return face;
}

GlyphAtlas& FontCache::Atlas(float pixelSize, bool bold) {
  const int size = SizeStep(pixelSize);
  // The low bit holds the weight: 16 regular is 32, 16 bold is 33.
  const int key = size * 2 + (bold ? 1 : 0);
  auto it = _atlases.find(key);
  if (it != _atlases.end()) return *it->second;
  auto atlas = std::make_unique<GlyphAtlas>(Face(bold), size);
  return *_atlases.emplace(key, std::move(atlas)).first->second;
}

}  // namespace Platform

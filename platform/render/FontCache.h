#pragma once
// FontCache: the glyph atlases of the game's font, one per size step and weight, made on first use
// from the two font files, each read once.
// Requested sizes are rounded up to the next step (steps about 12% apart) and glyphs scaled down to
// them, so a label whose size is animated does not make a new atlas every frame.
#include <map>
#include <memory>
#include <string>

#include "platform/render/GlyphAtlas.h"

namespace Platform {

class FontCache {
public:
  // Finds the regular and bold faces through FontLocator (throws FontNotFoundException without them).
  FontCache();
  FontCache(std::string regularPath, std::string boldPath);

  GlyphAtlas& Atlas(float pixelSize, bool bold);
  static int SizeStep(float pixelSize);  // the atlas size used for `pixelSize`

private:
  std::shared_ptr<const FontFace> Face(bool bold);

  std::string _regular, _bold;
  std::shared_ptr<const FontFace> _regularFace, _boldFace;
  std::map<int, std::unique_ptr<GlyphAtlas>> _atlases;  // key: size * 2 + bold
};

}  // namespace Platform

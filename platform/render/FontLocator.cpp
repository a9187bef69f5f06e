/*
 * Turns a family name and a weight into the path of a font file that exists. With VELMORA_FONT_DIR
 * defined, only the packed folder is searched and the family serves just the error message.
 * Otherwise fontconfig proposes a file, then a fixed DejaVu path is tried, and a candidate must
 * pass IsFile before it is returned.
 */
#include "platform/render/FontLocator.h"

#include <sys/stat.h>

#if !defined(VELMORA_FONT_DIR)
#include <fontconfig/fontconfig.h>
#endif

namespace Platform {
namespace {

bool IsFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

#if !defined(VELMORA_FONT_DIR)
std::string Match(const std::string& family, bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string found;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must run before FcFontMatch, which expects a pattern already completed by
  // the configuration's rules and the defaults.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // fontconfig returns the nearest font it has, so the file may belong to another family than the
  // one asked for.
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      // The string belongs to `match`, so it is copied before that pattern is destroyed.
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}
#endif

}  // namespace

std::string FontLocator::PackedFolder() {
#if defined(VELMORA_FONT_DIR)
  return VELMORA_FONT_DIR;
#else
  return {};
#endif
}

std::string FontLocator::Find(const std::string& family, bool bold) {
  const std::string file = bold ? BoldFile : RegularFile;
#if defined(VELMORA_FONT_DIR)
  const std::string packed = PackedFolder() + "/" + file;
  if (IsFile(packed)) return packed;
  throw FontNotFoundException("No font found for \"" + family + "\": " + packed + " is missing from the game's data");
#else
  std::string path = Match(family, bold);
  if (IsFile(path)) return path;
  // fontconfig may be missing or unconfigured: try the place Debian installs the font.
  const std::string fallback = "/usr/share/fonts/truetype/dejavu/" + file;
  if (IsFile(fallback)) return fallback;
  throw FontNotFoundException("No font found for \"" + family +
                              "\": install a font such as fonts-dejavu-core (fontconfig found no usable match)");
#endif
}

}  // namespace Platform

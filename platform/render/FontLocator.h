#pragma once
// FontLocator: finds the game's font file (DejaVu Sans, regular or bold). A build that carries its own
// copy of the font (the browser build packs it into the page's data) names the folder holding it with
// VELMORA_FONT_DIR; otherwise the font installed on the system is found through fontconfig.
#include <stdexcept>
#include <string>

namespace Platform {

class FontNotFoundException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class FontLocator {
public:
  static constexpr const char* Family = "DejaVu Sans";
  // The files' names, in Debian's fonts-dejavu-core and in a packed font folder.
  static constexpr const char* RegularFile = "DejaVuSans.ttf";
  static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

  // The path of the best match for `family` that exists on disk. Throws FontNotFoundException with a
  // message that names the family and the package to install (or the packed file) when there is none.
  static std::string Find(const std::string& family = Family, bool bold = false);
  // The folder the build packs the font into, "" when the system's font is used.
  static std::string PackedFolder();
};

}  // namespace Platform

#pragma once
// FontLocator: finds the game's font file through fontconfig (DejaVu Sans, regular or bold).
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

  // The path of the best match for `family` that exists on disk. Throws FontNotFoundException with a
  // message that names the family and the package to install when there is none.
  static std::string Find(const std::string& family = Family, bool bold = false);
};

}  // namespace Platform

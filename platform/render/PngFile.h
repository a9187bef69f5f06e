#pragma once
// PngFile: writes and reads 8-bit RGBA PNG images.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel

  const std::uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

class PngFile {
public:
  // Writes width x height RGBA pixels (rows from the top, or from the bottom when `bottomUp`, as
  // OpenGL reads them) to `path`, replacing any file there. The image goes to a temporary file first
  // and is renamed into place, so a failed write never leaves a broken image behind. Uses fast, light
  // compression (libpng); reading goes through stb_image. Returns false and logs the reason on failure.
  static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba, bool bottomUp = false);

  // Reads a PNG as RGBA; false (and an empty image) if the file is missing or not an image.
  static bool Read(const std::string& path, Bitmap& out);
};

}  // namespace Platform

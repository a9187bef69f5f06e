#include "platform/render/PngEncode.h"

#include <stb_image_write.h>

#include <cstddef>

namespace Platform {
namespace {

void WriteTo(void* file, void* data, int size) {
  std::fwrite(data, 1, static_cast<std::size_t>(size), static_cast<std::FILE*>(file));
}

}  // namespace

bool EncodePng(std::FILE* file, int width, int height, const std::uint8_t* rgba, bool bottomUp) {
  const int stride = width * 4;
  // A negative stride walks the rows from the last one up.
  const std::uint8_t* first = bottomUp ? rgba + static_cast<std::ptrdiff_t>(height - 1) * stride : rgba;
  if (stbi_write_png_to_func(&WriteTo, file, width, height, 4, first, bottomUp ? -stride : stride) == 0) return false;
  return std::ferror(file) == 0;
}

}  // namespace Platform

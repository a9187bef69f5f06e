#pragma once
// EncodePng: width x height RGBA pixels as a PNG into an open file; false when the encoder failed.
// Rows run from the top, or from the bottom when `bottomUp` (as OpenGL reads them). libpng with light
// compression on the desktop; stb_image_write in the browser, which has no libpng.
#include <cstdint>
#include <cstdio>

namespace Platform {

bool EncodePng(std::FILE* file, int width, int height, const std::uint8_t* rgba, bool bottomUp);

}  // namespace Platform

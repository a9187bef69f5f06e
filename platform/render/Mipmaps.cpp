/*
 * Builds each smaller level from the one just above it, not from the full image, so the loop
 * carries a pointer to the level last finished.
 */
#include "platform/render/Mipmaps.h"

#include <stb_image_resize.h>

#include <algorithm>

namespace Platform {

std::vector<Bitmap> MipChain(const Bitmap& image) {
  std::vector<Bitmap> levels;
  const std::size_t pixels = static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0));
  if (pixels == 0 || image.rgba.size() < pixels * 4) return levels;
  int count = 0;
  // The longer side sets the count: 5 x 3 goes 5, 2, 1, which gives two levels, 2 x 1 and 1 x 1.
  for (int side = std::max(image.width, image.height); side > 1; side /= 2) ++count;
  levels.reserve(static_cast<std::size_t>(count));  // each level reads the one before it in place
  const Bitmap* above = &image;
  for (int i = 0; i < count; ++i) {
    Bitmap next;
    next.width = std::max(1, above->width / 2);
    next.height = std::max(1, above->height / 2);
    next.rgba.resize(static_cast<std::size_t>(next.width) * static_cast<std::size_t>(next.height) * 4);
    stbir_resize_uint8_generic(above->rgba.data(), above->width, above->height, 0, next.rgba.data(), next.width,
                               next.height, 0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    levels.push_back(std::move(next));
    // Points into `levels`, which is safe to keep only because the reserve above covers every
    // push_back of this loop.
    above = &levels.back();
  }
  return levels;
}

}  // namespace Platform

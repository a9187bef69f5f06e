#pragma once
// Mipmaps: the smaller copies of a sprite that are sampled when it is drawn small. They are made here,
// on the CPU, rather than with glGenerateMipmap: a software GL builds and compiles shaders of its own
// for that, which made the first frame wait. The filter weights colour by alpha, so the transparent
// surround of an icon does not darken its edge.
#include <vector>

#include "platform/render/PngFile.h"

namespace Platform {

// Levels 1, 2, ...: each half the one before in both sides (rounded down, never below 1), down to 1 x 1.
// An empty image, or one with fewer bytes than its size needs, has no levels.
std::vector<Bitmap> MipChain(const Bitmap& image);

}  // namespace Platform

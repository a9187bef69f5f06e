#pragma once
// RenderTexture: an offscreen picture a camera can draw into (for captures) instead of the screen.
// The renderer keeps the pixels; this is the description both sides agree on.
namespace Platform {

struct RenderTexture {
  int width = 256;
  int height = 256;
};

}  // namespace Platform

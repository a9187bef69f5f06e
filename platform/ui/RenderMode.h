#pragma once
namespace Platform {

// How a canvas is placed: over the whole screen, or as a flat panel in the world seen through a camera.
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

}  // namespace Platform

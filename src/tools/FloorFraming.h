#pragma once
// FloorFraming: where a camera stands so that the floor's frame (the points of everything the player
// taps and reads) fills a screen area as fully as it can, looking a given way through a given lens.
// Pure geometry: no scene, no platform state.
//
// The camera keeps its direction and angle; it only moves: closer until the frame touches two
// opposite edges of the area, and sideways so the frame sits in the middle of the other two.
#include <vector>

#include "platform/core/Math.h"

namespace VelmoraUtils {

// A rectangle of the screen in pixels, origin at the bottom left.
struct ScreenArea {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

struct Framing {
  bool fits = false;  // false when there is nothing to frame or the area is empty
  Platform::Vector3 position{0.0f};
  // Pixels a metre spans across the screen at the frame's mean depth: how large the floor is drawn.
  float pixelsPerMetre = 0.0f;
};

class FloorFraming {
public:
  // `verticalFov` in degrees; `screen` the whole screen's size in pixels (the lens spans it).
  static Framing Frame(const std::vector<Platform::Vector3>& points, Platform::Quaternion rotation, float verticalFov,
                       Platform::Vector2 screen, ScreenArea area);

  // The lens for a screen: the level's angle across the screen's longer side, so a landscape screen
  // sees as a portrait one turned on its side.
  static float VerticalFov(float designedFov, Platform::Vector2 screen);

  // The designed direction turned a quarter round the vertical, the kitchen then on the screen's right,
  // and looking `steeper` degrees further down (at most 80 degrees below the horizon).
  static Platform::Quaternion QuarterTurn(Platform::Quaternion designed, float steeper);
};

}  // namespace VelmoraUtils

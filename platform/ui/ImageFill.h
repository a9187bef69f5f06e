#pragma once
// ImageFill: which part of a filled image shows, for the renderer (polygons) and the hit test.
// A fill amount is clamped to [0, 1]; 0 shows nothing, 1 the whole rectangle.
//
// The radial sweep is measured in the rectangle's own proportions (as if it were a square), so a
// quarter fill of any rectangle shows exactly one quadrant.
#include "platform/core/Math.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/Rect.h"

namespace Platform {

class ImageFill {
public:
  // Enough points for the centre, the start, four corners and the end.
  static constexpr int MaxPolygonPoints = 7;

  // The shown part of a horizontal or vertical fill (for Radial360: the whole rectangle).
  static Rect FilledRect(const Rect& rect, FillMethod method, float amount, int origin);
  // The shown part of a radial fill as a fan around the centre: out[0] is the centre, the rest run
  // along the rectangle's edge in the sweep's direction. Returns the number of points (0 when nothing
  // shows).
  static int RadialPolygon(const Rect& rect, float amount, int origin, bool clockwise, Vector2 out[MaxPolygonPoints]);
  // Whether `point` lies in the shown part.
  static bool Contains(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise, Vector2 point);
  // The swept fraction (0..1) at which the radial fill reaches the direction of `point` from the centre.
  static float RadialFraction(const Rect& rect, int origin, bool clockwise, Vector2 point);
};

}  // namespace Platform

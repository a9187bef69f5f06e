/*
 * Works out the shown part of a filled image, as a rectangle or a fan of points, and tests points
 * against it. Radial work happens in a square from -1 to 1, with angles in radians
 * counter-clockwise from the right; FromSquare stretches results onto the real rectangle.
 * RadialPolygon and RadialFraction share StartAngle and the direction rule, so what is drawn and
 * what is hit agree.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr float Tau = 6.28318530717958647692f;
constexpr float Quarter = Tau * 0.25f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float StartAngle(int origin) {
  // The mask wraps any origin into 0 to 3: 5 acts as 1, the right edge.
  switch (origin & 3) {
    case FillOrigin::Bottom: return -Quarter;
    case FillOrigin::RadialRight: return 0.0f;
    case FillOrigin::Top: return Quarter;
    default: return 2.0f * Quarter;  // left
  }
}

// The point of the square [-1, 1]² boundary in the direction of `angle`.
Vector2 SquareEdgePoint(float angle) {
  const Vector2 dir(std::cos(angle), std::sin(angle));
  // Dividing by the larger component puts the point on the edge: 45° gives (0.707, 0.707), which
  // becomes (1, 1).
  const float reach = std::max(std::fabs(dir.x), std::fabs(dir.y));
  return dir / reach;
}

Vector2 FromSquare(const Rect& rect, Vector2 unit) { return rect.center() + unit * (rect.size() * 0.5f); }

float WrapPositive(float angle) {
  // fmod keeps the sign, so -90° stays negative until a full turn makes it 270°.
  float a = std::fmod(angle, Tau);
  if (a < 0.0f) a += Tau;
  return a;
}

}  // namespace

Rect ImageFill::FilledRect(const Rect& rect, FillMethod method, float amount, int origin) {
  const float f = Clamp01(amount);
  Rect out = rect;
  if (method == FillMethod::Horizontal) {
    out.width = rect.width * f;
    // Width 100 from x 0 at amount 0.3 becomes width 30 from x 70.
    if (origin == FillOrigin::Right) out.x = rect.xMax() - out.width;
  } else if (method == FillMethod::Vertical) {
    out.height = rect.height * f;
    if (origin == FillOrigin::VerticalTop) out.y = rect.yMax() - out.height;
  }
  return out;
}

int ImageFill::RadialPolygon(const Rect& rect, float amount, int origin, bool clockwise, Vector2 out[MaxPolygonPoints]) {
  const float f = Clamp01(amount);
  if (f <= 0.0f) return 0;
  const float start = StartAngle(origin);
  const float sweep = f * Tau;
  const float dir = clockwise ? -1.0f : 1.0f;
  int count = 0;
  out[count++] = rect.center();
  out[count++] = FromSquare(rect, SquareEdgePoint(start));
  // Corners of the square lie at 45° + k·90°; take those strictly inside the sweep, in sweep order.
  for (int k = 0; k < 4; ++k) {
    const float corner = start + dir * (Quarter * 0.5f + Quarter * static_cast<float>(k));
    const float reached = Quarter * 0.5f + Quarter * static_cast<float>(k);
    // A corner exactly at the sweep's end is left to the end point below, so it isn't added twice.
    // Amount 0.25 passes the corner at 45° and stops at 135°, giving four points.
    if (reached >= sweep) break;
    out[count++] = FromSquare(rect, SquareEdgePoint(corner));
  }
  out[count++] = FromSquare(rect, SquareEdgePoint(start + dir * sweep));
  return count;
}

float ImageFill::RadialFraction(const Rect& rect, int origin, bool clockwise, Vector2 point) {
  const Vector2 half = rect.size() * 0.5f;
  if (half.x <= 0.0f || half.y <= 0.0f) return 0.0f;
  const Vector2 unit = (point - rect.center()) / half;
  // The centre has no direction; 0 makes it part of every fill that shows anything.
  if (unit.x == 0.0f && unit.y == 0.0f) return 0.0f;
  const float angle = std::atan2(unit.y, unit.x);
  const float start = StartAngle(origin);
  // From the top (90°) clockwise, a point to the right (0°) has swept 90°, a fraction of 0.25.
  const float swept = clockwise ? WrapPositive(start - angle) : WrapPositive(angle - start);
  return swept / Tau;
}

bool ImageFill::Contains(const Rect& rect, FillMethod method, float amount, int origin, bool clockwise, Vector2 point) {
  const float f = Clamp01(amount);
  if (f <= 0.0f || !rect.Contains(point)) return false;
  if (f >= 1.0f) return true;
  if (method != FillMethod::Radial360) return FilledRect(rect, method, f, origin).Contains(point);
  return RadialFraction(rect, origin, clockwise, point) <= f;
}

}  // namespace Platform

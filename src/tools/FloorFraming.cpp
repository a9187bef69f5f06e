#include "tools/FloorFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace VelmoraUtils {

namespace {

using Platform::Vector3;

// Nothing of the frame comes nearer the camera than this (metres).
constexpr float NearestDepth = 1.0f;

// A point in the camera's axes: across (right), up, and along the view.
struct Local {
  float across, up, along;
};

// The camera stands at across * right + up * up + along * forward; for one axis of the screen, the
// range of its sideways offset that keeps every point between the area's two edges, at a depth offset
// `along`. `low`/`high` are the edges' offsets from the screen's middle over the lens's pixels per
// unit of slope.
struct Range {
  float from, to;
};

Range Sideways(const std::vector<Local>& points, bool across, float along, float low, float high) {
  Range range{-1e30f, 1e30f};
  for (const Local& p : points) {
    const float depth = p.along - along;
    const float at = across ? p.across : p.up;
    range.from = std::max(range.from, at - high * depth);
    range.to = std::min(range.to, at - low * depth);
  }
  return range;
}

bool Fits(const std::vector<Local>& points, float along, const float edges[4]) {
  const Range x = Sideways(points, true, along, edges[0], edges[1]);
  const Range y = Sideways(points, false, along, edges[2], edges[3]);
  return x.from <= x.to && y.from <= y.to;
}

// The offset in [range] that leaves as many pixels free before the frame as after it.
float Centred(const std::vector<Local>& points, bool across, float along, Range range, float k, float low, float high) {
  const auto slack = [&](float offset) {
    float lowest = 1e30f, highest = -1e30f;
    for (const Local& p : points) {
      const float s = k * ((across ? p.across : p.up) - offset) / (p.along - along);
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
    return (lowest - low * k) - (high * k - highest);
  };
  float from = range.from, to = range.to;
  for (int step = 0; step < 40; ++step) {
    const float middle = 0.5f * (from + to);
    if (slack(middle) > 0.0f) from = middle;
    else to = middle;
  }
  return 0.5f * (from + to);
}

}  // namespace

Framing FloorFraming::Frame(const std::vector<Vector3>& points, Platform::Quaternion rotation, float verticalFov,
                            Platform::Vector2 screen, ScreenArea area) {
  Framing framing;
  if (points.empty() || screen.x <= 0.0f || screen.y <= 0.0f || area.right <= area.left || area.top <= area.bottom) {
    return framing;
  }
  const Vector3 right = rotation * Vector3(1.0f, 0.0f, 0.0f);
  const Vector3 up = rotation * Vector3(0.0f, 1.0f, 0.0f);
  const Vector3 forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
  std::vector<Local> local;
  local.reserve(points.size());
  float nearest = 1e30f;
  for (const Vector3& p : points) {
    local.push_back(Local{glm::dot(p, right), glm::dot(p, up), glm::dot(p, forward)});
    nearest = std::min(nearest, local.back().along);
  }
  // Pixels per unit of slope (offset over depth), and each edge's slope from the screen's middle.
  const float k = 0.5f * screen.y / std::tan(glm::radians(verticalFov) * 0.5f);
  const float edges[4] = {(area.left - 0.5f * screen.x) / k, (area.right - 0.5f * screen.x) / k,
                          (area.bottom - 0.5f * screen.y) / k, (area.top - 0.5f * screen.y) / k};
  if (edges[0] >= 0.0f || edges[1] <= 0.0f || edges[2] >= 0.0f || edges[3] <= 0.0f) {
    // The area must hold the screen's middle, where the camera looks; any area of the game does.
    return framing;
  }
  // Back off until the frame fits, then come as near as it still does.
  float closest = nearest - NearestDepth;
  float back = 1.0f;
  while (!Fits(local, closest - back, edges)) {
    back *= 2.0f;
    if (back > 1e6f) return framing;
  }
  float far = closest - back;
  if (Fits(local, closest, edges)) far = closest;
  else {
    float near = closest;
    for (int step = 0; step < 40; ++step) {
      const float middle = 0.5f * (far + near);
      if (Fits(local, middle, edges)) far = middle;
      else near = middle;
    }
  }
  const float along = far;
  const float across = Centred(local, true, along, Sideways(local, true, along, edges[0], edges[1]), k, edges[0], edges[1]);
  const float upward = Centred(local, false, along, Sideways(local, false, along, edges[2], edges[3]), k, edges[2], edges[3]);
  framing.fits = true;
  framing.position = across * right + upward * up + along * forward;
  float depth = 0.0f;
  for (const Local& p : local) depth += p.along - along;
  depth /= static_cast<float>(local.size());
  framing.pixelsPerMetre = k / depth;
  return framing;
}

float FloorFraming::VerticalFov(float designedFov, Platform::Vector2 screen) {
  if (screen.x <= screen.y || screen.y <= 0.0f) return designedFov;
  return glm::degrees(2.0f * std::atan(std::tan(glm::radians(designedFov) * 0.5f) * screen.y / screen.x));
}

Platform::Quaternion FloorFraming::QuarterTurn(Platform::Quaternion designed, float steeper) {
  const Vector3 forward = designed * Vector3(0.0f, 0.0f, 1.0f);
  // The designed view looks toward +z (the kitchen); turned, it looks toward -x, so +z is on the right.
  const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float pitch = std::min(std::atan2(-forward.y, flat) + glm::radians(steeper), glm::radians(80.0f));
  const Vector3 turned(-std::cos(pitch), -std::sin(pitch), 0.0f);
  return glm::quatLookAtLH(turned, Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace VelmoraUtils

/*
 * Advances a clamped and an unclamped clock once per frame: a 0.5 s frame adds 1/3 s to one and
 * 0.5 s to the other.
 */
#include "platform/scene/Time.h"

#include <algorithm>

namespace Platform {

void Time::BeginFrame(float dt) {
  if (!(dt >= 0.0f)) dt = 0.0f;  // negative or NaN
  s_unscaledDelta = dt;
  s_deltaTime = std::min(dt, MaximumDeltaTime);
  s_time += s_deltaTime;
  s_unscaledTime += dt;
  ++s_frameCount;
}

void Time::Reset() {
  s_deltaTime = 0.0f;
  s_unscaledDelta = 0.0f;
  s_time = 0.0;
  s_unscaledTime = 0.0;
  s_frameCount = 0;
}

}  // namespace Platform

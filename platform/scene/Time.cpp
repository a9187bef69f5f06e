/*
 * Advances the world's two clocks: a 0.5 s frame adds 1/3 s to time but 0.5 s to unscaledTime.
 */
#include "platform/scene/Time.h"

#include <algorithm>

namespace Platform {

void Time::BeginFrame(float dt) {
  if (!(dt >= 0.0f)) dt = 0.0f;  // negative or NaN
  State& clock = Clock();
  clock.unscaledDelta = dt;
  clock.deltaTime = std::min(dt, MaximumDeltaTime);
  clock.time += clock.deltaTime;
  clock.unscaledTime += dt;
  ++clock.frameCount;
}

void Time::Reset() { Clock() = State{}; }

}  // namespace Platform

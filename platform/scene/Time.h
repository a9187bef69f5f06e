#pragma once
// Time: the clock of the frame loop. Game time advances by each frame's seconds, clamped to 1/3 s.
// Each engine world keeps its own clock.
#include <cstdint>

#include "platform/core/EngineWorld.h"

namespace Platform {

class Time {
public:
  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime() { return Clock().deltaTime; }             // this frame's seconds, clamped
  static float unscaledDeltaTime() { return Clock().unscaledDelta; }  // as given to the frame, unclamped
  static float time() { return static_cast<float>(Clock().time); }   // game seconds since start
  static double timeAsDouble() { return Clock().time; }
  static float realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
  static std::int64_t frameCount() { return Clock().frameCount; }   // frames begun; 0 before the first

private:
  friend class Engine;
  static void BeginFrame(float dt);
  static void Reset();

  struct State {
    float deltaTime = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
  };
  static State& Clock() { return InWorld<State>(); }
};

}  // namespace Platform

#pragma once
// Time: the clock of the frame loop. Game time advances by each frame's seconds, clamped to 1/3 s.
#include <cstdint>

namespace Platform {

class Time {
public:
  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime() { return s_deltaTime; }             // this frame's seconds, clamped
  static float unscaledDeltaTime() { return s_unscaledDelta; }  // as given to the frame, unclamped
  static float time() { return static_cast<float>(s_time); }   // game seconds since start
  static double timeAsDouble() { return s_time; }
  static float realtimeSinceStartup() { return static_cast<float>(s_unscaledTime); }
  static std::int64_t frameCount() { return s_frameCount; }   // frames begun; 0 before the first

private:
  friend class Engine;
  static void BeginFrame(float dt);
  static void Reset();

  static inline float s_deltaTime = 0.0f;
  static inline float s_unscaledDelta = 0.0f;
  static inline double s_time = 0.0;
  static inline double s_unscaledTime = 0.0;
  static inline std::int64_t s_frameCount = 0;
};

}  // namespace Platform

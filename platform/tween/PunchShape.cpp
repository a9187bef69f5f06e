/*
 * Computes a punch's offset by cutting the duration into equal swings, each a half sine wave with
 * its own height and side.
 */
#include "platform/tween/PunchShape.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float PunchShape::Evaluate(float progress, int vibrato, float elasticity) {
  if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
  const int swings = std::max(1, vibrato);
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  const float scaled = progress * static_cast<float>(swings);
  // With 10 swings, progress 0.25 scales to 2.5: swing 2, halfway, amplitude 0.8, result 0.8.
  const int swing = std::min(static_cast<int>(scaled), swings - 1);
  const float within = scaled - static_cast<float>(swing);
  const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
  const float side = swing % 2 == 0 ? 1.0f : -e;
  constexpr float kPi = 3.14159265358979323846f;
  return side * amplitude * std::sin(kPi * within);
}

}  // namespace Platform

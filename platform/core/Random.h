#pragma once
// The game's one random generator. Seed it with InitState for reproducible runs.
#include <cstdint>

namespace Platform {

class Random {
public:
  static void InitState(std::uint32_t seed);
  // A float in [0, 1], both ends included.
  static float value();
  // A float in [min, max], both ends included (arguments in either order).
  static float Range(float min, float max);
  // An integer in [min, max): the upper end is excluded; min when max <= min.
  static int Range(int min, int max);
};

}  // namespace Platform

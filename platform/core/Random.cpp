#include "platform/core/Random.h"

#include <random>

#include "platform/core/EngineWorld.h"

namespace Platform {
namespace {

// The world's generator.
struct RandomState {
  std::mt19937 generator{5489u};
};

std::mt19937& Generator() { return InWorld<RandomState>().generator; }

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::value() {
  // 2^24 + 1 evenly spaced values from 0 to 1 inclusive; every one is exact in a float.
  constexpr std::uint32_t steps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> pick(0, steps);
  return static_cast<float>(pick(Generator())) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  const float picked = lo + (hi - lo) * value();
  // Rounding may step a hair past an end; keep both ends exact.
  if (picked < lo) return lo;
  if (picked > hi) return hi;
  return picked;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
  return static_cast<int>(pick(Generator()));
}

}  // namespace Platform

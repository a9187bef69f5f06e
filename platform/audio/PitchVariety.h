#pragma once
// PitchVariety: a slightly different pitch for each play of an effect, so that an effect heard every
// second (a dish on the belt, a coin) stays a sound and does not become a drone. Each effect has its
// own spread around 1: the frequent ones vary most, the celebration not at all. The draws come from a
// generator of its own, never from the game's Random, so sound can never change how a game plays.
#include <cstdint>
#include <random>

#include "platform/audio/Sound.h"

namespace Platform {

class PitchVariety {
public:
  explicit PitchVariety(std::uint32_t seed = 0x2545F491u) : _generator(seed) {}

  // The largest distance from 1 that Next gives for this effect.
  static float Spread(Sound sound);
  // A playback rate in [1 - Spread, 1 + Spread].
  float Next(Sound sound);

private:
  std::minstd_rand _generator;
};

}  // namespace Platform

/*
 * Draws a uniform playback rate around 1, within a spread looked up per effect.
 */
#include "platform/audio/PitchVariety.h"

namespace Platform {

float PitchVariety::Spread(Sound sound) {
  switch (sound) {
    case Sound::DishPlaced: return 0.12f;
    case Sound::Coin: return 0.06f;
    case Sound::GuestAngry: return 0.05f;
    case Sound::Refusal: return 0.03f;
    case Sound::Purchase: return 0.03f;
    case Sound::Celebration: return 0.0f;
    case Sound::DishDiscarded: return 0.06f;
  }
  return 0.0f;
}

float PitchVariety::Next(Sound sound) {
  const float spread = Spread(sound);
  // Coin, with spread 0.06, plays between 0.94 and 1.06 times its synthesised rate.
  return std::uniform_real_distribution<float>(1.0f - spread, 1.0f + spread)(_generator);
}

}  // namespace Platform

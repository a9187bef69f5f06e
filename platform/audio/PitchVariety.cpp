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
  }
  return 0.0f;
}

float PitchVariety::Next(Sound sound) {
  // xorshift32: cheap, and plenty for picking a pitch.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  const float unit = static_cast<float>(_state >> 8) / 16777215.0f;  // [0, 1]
  return 1.0f + Spread(sound) * (2.0f * unit - 1.0f);
}

}  // namespace Platform

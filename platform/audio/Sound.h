#pragma once
// Sound: the game's short effects, all synthesised at start-up (no sound files).
namespace Platform {

enum class Sound { Coin, Purchase, Refusal, DishPlaced, GuestAngry, Celebration, DishDiscarded };
using SoundId = Sound;

inline constexpr int SoundCount = 7;

// "Coin", "Purchase", "Refusal", "DishPlaced", "GuestAngry", "Celebration", "DishDiscarded".
inline const char* SoundName(Sound sound) {
  constexpr const char* Names[SoundCount] = {"Coin", "Purchase", "Refusal", "DishPlaced", "GuestAngry", "Celebration",
                                                    "DishDiscarded"};
  return Names[static_cast<int>(sound)];
}

}  // namespace Platform

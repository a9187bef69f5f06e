#pragma once
// Sound: the game's short effects, all synthesised at start-up (no sound files).
namespace Platform {

enum class Sound { Coin, Purchase, Refusal, DishPlaced, GuestAngry };
using SoundId = Sound;

inline constexpr int SoundCount = 5;

}  // namespace Platform

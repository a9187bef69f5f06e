#pragma once
// SoundSetting: whether the player has turned the sound off, kept in the save under "SoundMuted"
// (1: off, 0: on; a key never written, or holding anything else, means on). The sound button and
// the M key both go through Toggle, so the save always holds the player's last choice; `--mute`
// turns the sound off for one run without touching the save.
namespace VelmoraPresenter {

class SoundSetting {
public:
  static constexpr const char* Key = "SoundMuted";

  // The stored choice (false without an open store).
  static bool StoredMuted();
  // Turns the sound off or on and stores the choice.
  static void Set(bool muted);
  // Flips it; returns the new state (true: off).
  static bool Toggle();
};

}  // namespace VelmoraPresenter

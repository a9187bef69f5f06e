#pragma once
// Audio: the game's sound effects through SDL audio. Init opens the default output device; a machine
// without one (or without audio at all) plays silently, with one line in the log and no error. Until
// Init, and after Shutdown, Play does nothing.
#include "platform/audio/Sound.h"

namespace Platform {

class Audio {
public:
  static void Init(bool muted = false);
  static void Shutdown();

  static void Play(Sound sound);
  static void SetMuted(bool muted);
  static bool ToggleMute();  // returns the new state: true when muted
  static bool IsMuted();
  static bool hasDevice();
};

}  // namespace Platform

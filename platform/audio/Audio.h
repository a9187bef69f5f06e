#pragma once
// Audio: the game's sound effects through SDL audio. Init starts opening the default output device on
// a thread of its own (finding a device can take a tenth of a second, which the first frame should
// not wait for); effects played before it is open are dropped. A machine without a device (or without
// audio at all) plays silently, with one line in the log and no error. Until Init, and after
// Shutdown, Play does nothing. Every call but the opening itself is made from the game's thread.
#include "platform/audio/Sound.h"

namespace Platform {

class Audio {
public:
  static void Init(bool muted = false);
  static void WaitUntilOpen();  // returns once the device is open or known to be missing
  static void Shutdown();

  static void Play(Sound sound);
  static void SetMuted(bool muted);
  static bool ToggleMute();  // returns the new state: true when muted
  static bool IsMuted();
  static bool hasDevice();  // false until the device is open
};

}  // namespace Platform

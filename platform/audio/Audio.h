#pragma once
// Audio: the game's sound effects through SDL audio. Init starts opening the default output device on
// a thread of its own (finding a device can take a tenth of a second, which the first frame should
// not wait for); effects played before it is open are dropped. A game started muted opens no device
// at all until it is first unmuted. A machine without a device (or without audio at all) plays
// silently, with one line in the log, no error, and nothing else on standard error. Until Init, and
// after Shutdown, Play does nothing. Every call but the opening itself is made from the game's thread.
// Each play gets a slightly varied pitch (PitchVariety), and the mixer keeps one effect from piling up.
// With music on, the device also plays the game's music loop (MusicSynth) on a voice of its own,
// quieter than the effects, from the moment it opens; muting silences both.
#include "platform/audio/Sound.h"
#include "platform/core/Event.h"

namespace Platform {

class Audio {
public:
  static void Init(bool muted = false, bool music = true);
  static void WaitUntilOpen();  // returns once the device is open or known to be missing (at once if none is opening)
  static void Shutdown();

  static void Play(Sound sound);
  // Raised by every Play between Init and Shutdown, muted or not and with a device or not: the
  // moments the game asked for an effect (a run's sound trace listens to it).
  static Sink<Sound> Played();
  // While Played is raised: the device frame (sample, counted from the device's opening) at which
  // the mixer starts that effect; -1 when the device does not play it (none open, muted, dropped).
  static long long StartFrame();
  static void SetMuted(bool muted);
  static bool ToggleMute();  // returns the new state: true when muted
  static bool IsMuted();
  static bool hasDevice();  // false until the device is open
};

}  // namespace Platform

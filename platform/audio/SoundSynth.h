#pragma once
// SoundSynth: makes the samples of each effect: mono, floats in [-1, 1], fading in and out so they
// start and stop without a click.
//   Coin        two bright bell blips, up a fourth
//   Purchase    a rising major arpeggio
//   Refusal     two low buzzes
//   DishPlaced  a short soft knock, quieter than the rest: it comes every second or so
//   GuestAngry  a falling, wobbling groan
//   Celebration two bright chords, the second held and shimmering, over a few high sparkles
//   DishDiscarded  a soft airy puff that sinks: a dish leaving a full belt
#include <vector>

#include "platform/audio/Sound.h"

namespace Platform {

class SoundSynth {
public:
  static std::vector<float> Make(Sound sound, int sampleRate);
};

}  // namespace Platform

#pragma once
// MusicSynth: the game's music, one quiet loop made in code at start-up (no sound file): eight bars
// of a soft bell melody over a warm pad and a plucked bass, at 84 beats a minute, about 23 seconds.
// Every note is written into the loop with its tail wrapped round to the start, so the last sample
// leads into the first as any two neighbours do and the loop repeats without a seam or a click.
// Mono, floats in [-1, 1], peaking at exactly 1: the mixer sets how loud it plays.
#include <vector>

namespace Platform {

class MusicSynth {
public:
  static constexpr int BeatsPerMinute = 84;
  static constexpr int Beats = 32;  // eight bars of four
  // Samples in one beat and in the whole loop at this rate (whole numbers, so the loop is exact).
  static int BeatFrames(int sampleRate);
  static std::vector<float> Make(int sampleRate);
};

}  // namespace Platform

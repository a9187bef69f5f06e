#pragma once
// Mixer: plays the synthesised effects over each other. Up to 16 voices at once (a new one replaces
// the oldest); mixing sums the voices at the master volume and clips to [-1, 1]. Not thread-safe by
// itself: Audio locks the device around calls made off the audio thread.
#include <array>
#include <vector>

#include "platform/audio/Sound.h"

namespace Platform {

class Mixer {
public:
  static constexpr int MaxVoices = 16;

  explicit Mixer(int sampleRate);

  void Play(Sound sound);
  void StopAll();
  // Writes `frames` mono samples.
  void Mix(float* out, int frames);

  void SetMuted(bool muted) { _muted = muted; }
  bool muted() const { return _muted; }
  void SetVolume(float volume) { _volume = volume; }
  int activeVoices() const;
  int sampleRate() const { return _rate; }
  const std::vector<float>& samples(Sound sound) const { return _sounds[static_cast<std::size_t>(sound)]; }

private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    std::size_t position = 0;
    unsigned started = 0;  // play order, to find the oldest
  };
  int _rate;
  std::array<std::vector<float>, SoundCount> _sounds;
  std::array<Voice, MaxVoices> _voices{};
  unsigned _plays = 0;
  bool _muted = false;
  float _volume = 0.8f;
};

}  // namespace Platform

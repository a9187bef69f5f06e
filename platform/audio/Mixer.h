#pragma once
// Mixer: plays the synthesised effects over each other. Up to 16 voices at once (a new one replaces
// the oldest); mixing sums the voices at the master volume and clips to [-1, 1].
//
// So that an hour of play does not wear on the ear, one effect never piles up: at most
// MaxSameSound voices of one effect sound together (a new one replaces the oldest of them), and a
// start within MinGapSeconds of the same effect's last start is dropped (two at once only sound
// like one louder one). Each voice plays at its own pitch (a playback rate: 1 is as synthesised).
//
// Music is a voice of its own beside the effects: one loop (MusicSynth) played round and round at
// its own, quieter volume, never replaced by an effect and never counted among the voices. Muting
// silences it with the effects.
//
// Not thread-safe by itself: Audio locks the device around calls made off the audio thread.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/Sound.h"

namespace Platform {

class Mixer {
public:
  static constexpr int MaxVoices = 16;
  static constexpr int MaxSameSound = 3;
  static constexpr double MinGapSeconds = 0.05;

  explicit Mixer(int sampleRate);

  // `pitch` in [0.5, 2]; values outside are held to it. Returns the frame (counted in frames mixed
  // since the mixer was made) at which the effect starts: the first of the next Mix; -1 when it is
  // not played (muted, or the same effect started just before).
  std::int64_t Play(Sound sound, float pitch = 1.0f);
  void StopAll();
  // Writes `frames` mono samples.
  void Mix(float* out, int frames);

  void SetMuted(bool muted) { _muted = muted; }
  bool muted() const { return _muted; }
  void SetVolume(float volume) { _volume = volume; }
  // The loop the music plays (empty: no music); it starts from its beginning.
  void SetMusic(std::vector<float> loop);
  void SetMusicVolume(float volume) { _musicVolume = volume; }
  float musicVolume() const { return _musicVolume; }
  bool hasMusic() const { return !_music.empty(); }
  int activeVoices() const;
  int activeVoices(Sound sound) const;
  int sampleRate() const { return _rate; }
  const std::vector<float>& samples(Sound sound) const { return _sounds[static_cast<std::size_t>(sound)]; }

private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    Sound sound = Sound::Coin;
    double position = 0.0;
    double step = 1.0;
    unsigned started = 0;  // play order, to find the oldest
  };
  Voice& FreeOrOldest(Sound sound);
  void MixVoice(Voice& voice, float* out, int frames) const;
  void MixMusic(float* out, int frames);

  int _rate;
  std::array<std::vector<float>, SoundCount> _sounds;
  std::array<Voice, MaxVoices> _voices{};
  // When each effect last started, in mixed frames; never started yet: far in the past.
  std::array<std::int64_t, SoundCount> _lastStart{};
  std::int64_t _clock = 0;  // frames mixed so far
  unsigned _plays = 0;
  bool _muted = false;
  float _volume = 0.8f;
  std::vector<float> _music;
  std::size_t _musicAt = 0;  // the next music sample
  float _musicVolume = 0.12f;
};

}  // namespace Platform

/*
 * Synthesises every effect once at construction, then mixes by pointing voices at those stored
 * samples. Play only claims a voice and sets its rate; sound comes out when Mix adds the voices
 * and the music into a cleared block. Mix also advances the frame clock, which Play uses for
 * spacing repeats and for the start frame it returns.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/audio/SoundSynth.h"

namespace Platform {

Mixer::Mixer(int sampleRate) : _rate(sampleRate) {
  for (int i = 0; i < SoundCount; ++i) _sounds[static_cast<std::size_t>(i)] = SoundSynth::Make(static_cast<Sound>(i), sampleRate);
  // Half the minimum, because subtracting the full minimum from the clock would overflow.
  _lastStart.fill(std::numeric_limits<std::int64_t>::min() / 2);
}

Mixer::Voice& Mixer::FreeOrOldest(Sound sound) {
  auto older = [](const Voice* a, const Voice& b) { return !a || b.started < a->started; };
  Voice* free = nullptr;
  Voice* oldest = nullptr;
  Voice* oldestSame = nullptr;
  int same = 0;
  for (Voice& v : _voices) {
    if (!v.samples) {
      if (!free) free = &v;
      continue;
    }
    if (older(oldest, v)) oldest = &v;
    if (v.sound == sound) {
      ++same;
      if (older(oldestSame, v)) oldestSame = &v;
    }
  }
  // The limit per effect comes before the search for a free slot, so a fourth Coin cuts off the
  // oldest Coin even when other voices are idle.
  if (same >= MaxSameSound) return *oldestSame;
  // With no free slot every voice is in use, so oldest is set.
  return free ? *free : *oldest;
}

std::int64_t Mixer::Play(Sound sound, float pitch) {
  // A muted game plays nothing, so unmuting does not bring back a burst of old effects.
  if (_muted) return -1;
  const std::size_t index = static_cast<std::size_t>(sound);
  const auto gap = static_cast<std::int64_t>(MinGapSeconds * _rate);
  // At 48000 Hz the gap is 2400 frames: a repeat 2399 frames later is dropped, one 2400 later
  // plays. A dropped play leaves the last start unchanged.
  if (_clock - _lastStart[index] < gap) return -1;
  _lastStart[index] = _clock;
  Voice& slot = FreeOrOldest(sound);
  slot.samples = &_sounds[index];
  slot.sound = sound;
  slot.position = 0.0;
  slot.step = std::clamp(static_cast<double>(pitch), 0.5, 2.0);
  slot.started = ++_plays;
  return _clock;
}

void Mixer::SetMusic(std::vector<float> loop) {
  _music = std::move(loop);
  _musicAt = 0;
}

void Mixer::StopAll() {
  for (Voice& v : _voices) v.samples = nullptr;
}

int Mixer::activeVoices() const {
  int n = 0;
  for (const Voice& v : _voices) n += v.samples ? 1 : 0;
  return n;
}

int Mixer::activeVoices(Sound sound) const {
  int n = 0;
  for (const Voice& v : _voices) n += v.samples && v.sound == sound ? 1 : 0;
  return n;
}

// Reads the voice's samples at its rate, between neighbours by a straight line; ends the voice when
// it has played its last sample.
void Mixer::MixVoice(Voice& voice, float* out, int frames) const {
  const std::vector<float>& s = *voice.samples;
  const double last = static_cast<double>(s.size()) - 1.0;
  int i = 0;
  // Stopping before the last index keeps s[at + 1] in range. Position 2.25 gives a quarter of the
  // way from s[2] to s[3]. Empty samples make last -1, ending the voice at once.
  for (; i < frames && voice.position < last; ++i, voice.position += voice.step) {
    const auto at = static_cast<std::size_t>(voice.position);
    const float frac = static_cast<float>(voice.position - static_cast<double>(at));
    const float v = s[at] + (s[at + 1] - s[at]) * frac;
    if (!_muted) out[i] += v * _volume;
  }
  if (voice.position >= last) voice.samples = nullptr;
}

// The music goes on while muted, unheard, so unmuting brings it back where it would be.
void Mixer::MixMusic(float* out, int frames) {
  if (_music.empty()) return;
  const float gain = _muted ? 0.0f : _musicVolume;
  for (int i = 0; i < frames; ++i) {
    out[i] += _music[_musicAt] * gain;
    if (++_musicAt == _music.size()) _musicAt = 0;
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : _voices) {
    if (v.samples) MixVoice(v, out, frames);
  }
  MixMusic(out, frames);
  // Clipping waits until effects and music are summed, so only the total is limited.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  _clock += frames;
}

}  // namespace Platform

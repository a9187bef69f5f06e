#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/audio/SoundSynth.h"

namespace Platform {

Mixer::Mixer(int sampleRate) : _rate(sampleRate) {
  for (int i = 0; i < SoundCount; ++i) _sounds[static_cast<std::size_t>(i)] = SoundSynth::Make(static_cast<Sound>(i), sampleRate);
}

void Mixer::Play(Sound sound) {
  // A muted game plays nothing, so unmuting does not bring back a burst of old effects.
  if (_muted) return;
  Voice* slot = nullptr;
  for (Voice& v : _voices) {
    if (!v.samples) {
      slot = &v;
      break;
    }
  }
  if (!slot) {
    slot = &*std::min_element(_voices.begin(), _voices.end(),
                              [](const Voice& a, const Voice& b) { return a.started < b.started; });
  }
  slot->samples = &_sounds[static_cast<std::size_t>(sound)];
  slot->position = 0;
  slot->started = ++_plays;
}

void Mixer::StopAll() {
  for (Voice& v : _voices) v.samples = nullptr;
}

int Mixer::activeVoices() const {
  int n = 0;
  for (const Voice& v : _voices) n += v.samples ? 1 : 0;
  return n;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : _voices) {
    if (!v.samples) continue;
    const std::vector<float>& s = *v.samples;
    const std::size_t count = std::min(static_cast<std::size_t>(frames), s.size() - v.position);
    if (!_muted) {
      for (std::size_t i = 0; i < count; ++i) out[i] += s[v.position + i] * _volume;
    }
    v.position += count;
    if (v.position >= s.size()) v.samples = nullptr;
  }
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Platform

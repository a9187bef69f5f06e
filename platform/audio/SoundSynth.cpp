/*
 * Builds each effect from a few decaying tones and filtered noise added into one buffer. Make
 * picks the recipe: Reserve sets the length first, Tone and Noise then add layers that may
 * overlap, and Finish runs last to fade the ends and clip the sum. No step draws on outside
 * randomness, so the same effect and rate give the same samples.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {
namespace {

constexpr double TwoPi = 6.283185307179586;

struct Writer {
  std::vector<float>& out;
  int rate;

  std::size_t At(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
  // Must come before any Tone or Noise: they stop at the end of the buffer and never grow it, so
  // on an empty one they write nothing.
  void Reserve(double seconds) { out.assign(At(seconds), 0.0f); }

  // Adds a tone from `start` for `length` seconds, its frequency sliding from f0 to f1, shaped by a
  // quick attack and an exponential decay. `harmonics` adds odd overtones for a buzzier colour.
  void Tone(double start, double length, double f0, double f1, double gain, double decay, int harmonics = 1,
            double vibrato = 0.0) {
    double phase = 0.0;
    const std::size_t begin = At(start), count = At(length);
    for (std::size_t i = 0; i < count && begin + i < out.size(); ++i) {
      double t = static_cast<double>(i) / rate;
      double f = f0 + (f1 - f0) * (t / length);
      if (vibrato > 0.0) f *= 1.0 + 0.06 * std::sin(TwoPi * vibrato * t);
      // Phase is accumulated sample by sample because the frequency changes along the slide; each
      // step adds just the current frequency's share, keeping the wave continuous.
      phase += TwoPi * f / rate;
      double v = 0.0;
      // With harmonics 3 this adds the fundamental and a third overtone at a third of its
      // strength; an even count adds nothing beyond the odd number below it.
      for (int h = 1; h <= harmonics; h += 2) v += std::sin(phase * h) / h;
      // The attack rises linearly over 5 ms, so at 2.5 ms the tone is at half of its decaying
      // level.
      double envelope = std::min(1.0, t / 0.005) * std::exp(-decay * t);
      out[begin + i] += static_cast<float>(gain * v * envelope);
    }
  }

  void Noise(double start, double length, double gain, double decay) {
    // A fixed seed restarts the same noise sequence on each call.
    std::uint32_t state = 0x9E3779B9u;
    double low = 0.0;
    const std::size_t begin = At(start), count = At(length);
    for (std::size_t i = 0; i < count && begin + i < out.size(); ++i) {
      state = state * 1664525u + 1013904223u;
      // The top 24 bits, divided by 2^23 and shifted down, give a value from -1 up to just below
      // 1.
      double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
      low += 0.25 * (white - low);  // a gentle low-pass: a knock, not a hiss
      double t = static_cast<double>(i) / rate;
      out[begin + i] += static_cast<float>(gain * low * std::exp(-decay * t));
    }
  }

  // Fades both ends over a few milliseconds and keeps every sample inside [-1, 1].
  void Finish() {
    // At 48000 Hz this is 192 samples; the half-length limit keeps the two fades from overlapping
    // in a very short buffer.
    const std::size_t fade = std::min(out.size() / 2, At(0.004));
    for (std::size_t i = 0; i < fade; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(fade);
      out[i] *= k;
      out[out.size() - 1 - i] *= k;
    }
    // A one-sample buffer gets a fade of zero length, so its ends are silenced here; front and
    // back need a non-empty buffer.
    if (!out.empty()) {
      out.front() = 0.0f;
      out.back() = 0.0f;
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  }
};

}  // namespace

std::vector<float> SoundSynth::Make(Sound sound, int sampleRate) {
  std::vector<float> samples;
  // The writer refers to samples, so its layers land directly in the vector returned below. Rates
  // under 8000 are raised to 8000.
  Writer w{samples, std::max(8000, sampleRate)};
  switch (sound) {
    case Sound::Coin:
      w.Reserve(0.32);
      w.Tone(0.0, 0.08, 987.8, 987.8, 0.45, 18.0);
      w.Tone(0.07, 0.25, 1318.5, 1318.5, 0.45, 12.0);
      break;
    case Sound::Purchase:
      w.Reserve(0.5);
      w.Tone(0.00, 0.16, 523.3, 523.3, 0.35, 9.0, 3);
      w.Tone(0.09, 0.16, 659.3, 659.3, 0.35, 9.0, 3);
      w.Tone(0.18, 0.16, 784.0, 784.0, 0.35, 9.0, 3);
      w.Tone(0.27, 0.23, 1046.5, 1046.5, 0.4, 7.0, 3);
      break;
    case Sound::Refusal:
      w.Reserve(0.34);
      w.Tone(0.0, 0.13, 185.0, 175.0, 0.4, 6.0, 7);
      w.Tone(0.17, 0.17, 165.0, 150.0, 0.4, 6.0, 7);
      break;
    case Sound::DishPlaced:
      w.Reserve(0.14);
      w.Noise(0.0, 0.14, 0.55, 40.0);
      w.Tone(0.0, 0.14, 420.0, 300.0, 0.22, 30.0);
      break;
    case Sound::GuestAngry:
      w.Reserve(0.6);
      w.Tone(0.0, 0.6, 340.0, 170.0, 0.45, 3.0, 5, 9.0);
      break;
    case Sound::Celebration:
      w.Reserve(0.75);
      for (double f : {784.0, 987.8, 1174.7}) w.Tone(0.0, 0.12, f, f, 0.16, 12.0, 3);
      for (double f : {1046.5, 1318.5, 1568.0}) w.Tone(0.13, 0.62, f, f, 0.16, 4.5, 3);
      w.Tone(0.20, 0.10, 2637.0, 2637.0, 0.12, 25.0);
      w.Tone(0.32, 0.10, 3136.0, 3136.0, 0.10, 25.0);
      w.Tone(0.44, 0.10, 3520.0, 3520.0, 0.08, 25.0);
      break;
    case Sound::DishDiscarded:
      w.Reserve(0.36);
      w.Noise(0.0, 0.36, 0.5, 9.0);
      w.Tone(0.0, 0.3, 520.0, 240.0, 0.25, 8.0);
      break;
  }
  w.Finish();
  return samples;
}

}  // namespace Platform

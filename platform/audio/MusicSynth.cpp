#include "platform/audio/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Platform {
namespace {

constexpr double TwoPi = 6.283185307179586;

double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Writes notes into a loop; a note running past the end continues at the start.
struct LoopWriter {
  std::vector<float>& out;
  int rate;
  int beat;

  // A note `beats` long starting at beat `at`: a sine with a touch of its octave, a soft attack of
  // `attack` seconds, then an exponential decay, faded to nothing over its last fifth.
  void Note(double at, double beats, int midiNote, double gain, double attack, double decay, double octave) {
    const auto start = static_cast<std::size_t>(at * beat);
    const auto length = static_cast<std::size_t>(beats * beat);
    const double f = Frequency(midiNote);
    const std::size_t size = out.size();
    for (std::size_t i = 0; i < length; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double left = static_cast<double>(length - i) / static_cast<double>(length);
      const double envelope = std::min(1.0, t / attack) * std::exp(-decay * t) * std::min(1.0, left * 5.0);
      const double phase = TwoPi * f * t;
      const double v = std::sin(phase) + octave * std::sin(2.0 * phase);
      out[(start + i) % size] += static_cast<float>(gain * envelope * v);
    }
  }
};

// C major, one chord a bar: C, A minor, F, G, C, A minor, D minor, G (root notes of the bass; the
// pad plays the triad an octave and more above).
constexpr int Roots[8] = {48, 45, 41, 43, 48, 45, 50, 43};
constexpr int Triads[8][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                              {60, 64, 67}, {57, 60, 64}, {57, 62, 65}, {55, 59, 62}};
// The melody: {beat, length in beats, note}; pentatonic steps that stay out of the effects' range.
constexpr int Melody[][3] = {
    {0, 2, 72}, {2, 1, 76}, {3, 1, 79},   {4, 3, 76}, {7, 1, 74},   {8, 2, 72}, {10, 2, 69},
    {12, 3, 72}, {15, 1, 74}, {16, 2, 76}, {18, 1, 79}, {19, 1, 81}, {20, 3, 79}, {23, 1, 76},
    {24, 2, 74}, {26, 1, 72}, {27, 1, 69}, {28, 4, 71},
};

}  // namespace

int MusicSynth::BeatFrames(int sampleRate) { return std::max(8000, sampleRate) * 60 / BeatsPerMinute; }

std::vector<float> MusicSynth::Make(int sampleRate) {
  const int rate = std::max(8000, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(BeatFrames(rate)) * Beats, 0.0f);
  LoopWriter w{samples, rate, BeatFrames(rate)};
  for (int bar = 0; bar < 8; ++bar) {
    const double at = bar * 4.0;
    for (int note : Triads[bar]) w.Note(at, 4.6, note, 0.16, 0.35, 0.25, 0.0);  // the pad overlaps the next bar
    w.Note(at, 2.0, Roots[bar], 0.30, 0.01, 1.6, 0.25);
    w.Note(at + 2.0, 2.0, Roots[bar] + 7, 0.22, 0.01, 1.6, 0.25);
  }
  for (const auto& note : Melody) w.Note(note[0], note[1] + 1.0, note[2], 0.22, 0.008, 1.2, 0.12);
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f) {
    for (float& s : samples) s /= peak;
  }
  return samples;
}

}  // namespace Platform

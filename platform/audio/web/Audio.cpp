// Audio in the browser: the same effects and mixer as on the desktop, played through Web Audio
// (audio.js). The output opens on the player's first gesture, as browsers require; effects played
// before that are dropped, as on the desktop before its device is open. Everything runs on the page's
// one thread (the output asks for its blocks there), so nothing needs a lock.
#include "platform/audio/Audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioPlayed.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/PitchVariety.h"

extern "C" {
void velmora_audio_listen();
void velmora_audio_close();
}

namespace Platform {
namespace {

struct AudioState {
  std::unique_ptr<Mixer> mixer;  // made when the output opens, at its sample rate
  std::vector<float> block;      // the block handed to the output, reused
  PitchVariety pitches;
  bool muted = false;
  bool music = true;
  bool initialized = false;
  bool listening = false;

  void Listen() {
    if (!initialized || listening) return;
    listening = true;
    velmora_audio_listen();
  }
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

void Audio::Init(bool muted, bool music) {
  Shutdown();
  AudioState& s = State();
  s.initialized = true;
  s.muted = muted;
  s.music = music;
  if (!muted) s.Listen();
}

// The output opens on the player's first gesture, never while the game waits.
void Audio::WaitUntilOpen() {}

void Audio::Shutdown() {
  AudioState& s = State();
  if (s.listening || s.mixer) velmora_audio_close();
  s.listening = false;
  s.initialized = false;
  s.mixer.reset();
}

long long Audio::StartFrame() { return -1; }

void Audio::Play(Sound sound) {
  AudioState& s = State();
  if (!s.initialized) return;
  Detail::AudioPlayedEvent().Invoke(sound);
  if (!s.mixer || s.muted) return;
  s.mixer->Play(sound, s.pitches.Next(sound));
}

void Audio::SetMuted(bool muted) {
  AudioState& s = State();
  s.muted = muted;
  if (!muted) s.Listen();  // a game started muted waits for a gesture from now on
  if (!s.mixer) return;
  s.mixer->SetMuted(muted);
  if (muted) s.mixer->StopAll();
}

bool Audio::ToggleMute() {
  SetMuted(!State().muted);
  return State().muted;
}

bool Audio::IsMuted() { return State().muted; }
bool Audio::hasDevice() { return State().mixer != nullptr; }

}  // namespace Platform

// Called by audio.js when the output has opened.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_audio_opened(int sampleRate) {
  Platform::AudioState& s = Platform::State();
  if (!s.initialized || s.mixer) return;
  s.mixer = std::make_unique<Platform::Mixer>(sampleRate);
  if (s.music) s.mixer->SetMusic(Platform::MusicSynth::Make(sampleRate));
  s.mixer->SetMuted(s.muted);
}

// Called by audio.js for each block of `frames` mono samples; the block stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE float* velmora_audio_mix(int frames) {
  Platform::AudioState& s = Platform::State();
  if (frames <= 0) frames = 1;
  s.block.resize(static_cast<std::size_t>(frames));
  if (s.mixer) {
    s.mixer->Mix(s.block.data(), frames);
  } else {
    std::fill(s.block.begin(), s.block.end(), 0.0f);
  }
  return s.block.data();
}

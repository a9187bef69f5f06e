#include "platform/audio/Audio.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

struct AudioState {
  std::unique_ptr<Mixer> mixer;
  SDL_AudioDeviceID device = 0;
  bool muted = false;
  bool ownsSubsystem = false;
};

AudioState& State() {
  static AudioState state;
  return state;
}

void Callback(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<Mixer*>(user);
  mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

void Audio::Init(bool muted) {
  Shutdown();
  AudioState& s = State();
  s.muted = muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No audio: ") + SDL_GetError() + "; playing silently");
    return;
  }
  s.ownsSubsystem = true;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &Callback;
  // The mixer is made for the rate the device gives, before the device can call back.
  s.mixer = std::make_unique<Mixer>(want.freq);
  want.userdata = s.mixer.get();
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.device == 0) {
    Log::Info(std::string("No audio device: ") + SDL_GetError() + "; playing silently");
    s.mixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsSubsystem = false;
    return;
  }
  s.mixer->SetMuted(muted);
  SDL_PauseAudioDevice(s.device, 0);
}

void Audio::Shutdown() {
  AudioState& s = State();
  if (s.device) {
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
  }
  s.mixer.reset();
  if (s.ownsSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsSubsystem = false;
  }
}

void Audio::Play(Sound sound) {
  AudioState& s = State();
  if (!s.device || s.muted) return;
  SDL_LockAudioDevice(s.device);
  s.mixer->Play(sound);
  SDL_UnlockAudioDevice(s.device);
}

void Audio::SetMuted(bool muted) {
  AudioState& s = State();
  s.muted = muted;
  if (!s.device) return;
  SDL_LockAudioDevice(s.device);
  s.mixer->SetMuted(muted);
  if (muted) s.mixer->StopAll();
  SDL_UnlockAudioDevice(s.device);
}

bool Audio::ToggleMute() {
  SetMuted(!State().muted);
  return State().muted;
}

bool Audio::IsMuted() { return State().muted; }
bool Audio::hasDevice() { return State().device != 0; }

}  // namespace Platform

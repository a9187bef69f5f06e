#include "platform/audio/Audio.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/AudioPlayed.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/PitchVariety.h"
#include "platform/audio/QuietAlsa.h"
#include "platform/core/EngineWorld.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

struct AudioState {
  std::thread opener;              // opens the device; joined before anything is torn down
  std::mutex lock;                 // the opener publishes under it; mute changes take it
  std::atomic<bool> open{false};   // device and mixer are set and playing
  std::unique_ptr<Mixer> mixer;
  PitchVariety pitches;
  SDL_AudioDeviceID device = 0;
  bool muted = false;
  long long startFrame = -1;       // of the effect being announced by Played
  bool music = true;                // the music loop plays beside the effects
  bool initialized = false;        // between Init and Shutdown
  bool openingStarted = false;     // the opener has been started (once per Init)
  bool ownsSubsystem = false;

  // Also at exit, for a run that ended by an error before Shutdown: a thread still joinable, or a
  // device still calling back into a freed mixer, would end the process badly.
  ~AudioState() { Close(); }

  void WaitForOpener() {
    if (opener.joinable()) opener.join();
  }

  // Called with `lock` held or before the opener can run.
  void StartOpening();

  void Close() {
    WaitForOpener();
    initialized = false;
    openingStarted = false;
    open.store(false, std::memory_order_release);
    if (device) {
      SDL_CloseAudioDevice(device);
      device = 0;
    }
    mixer.reset();
    if (ownsSubsystem) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      ownsSubsystem = false;
    }
  }
};

// The world's sound. A world that ends closes its device (the state's destructor).
AudioState& State() { return InWorld<AudioState>(); }

void Callback(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<Mixer*>(user);
  mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

// On the opener thread: the subsystem, the mixer (which synthesises every effect) and the device, for
// the world that started it. The thread touches nothing else of that world: its log lines go to its
// own thread's world (stderr).
void OpenDevice(AudioState* state) {
  AudioState& s = *state;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No audio: ") + SDL_GetError() + "; playing silently");
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &Callback;
  // The mixer is made for the rate the device gives, before the device can call back.
  auto mixer = std::make_unique<Mixer>(want.freq);
  bool music = false;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    music = s.music;
  }
  if (music) mixer->SetMusic(MusicSynth::Make(want.freq));
  want.userdata = mixer.get();
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  std::lock_guard<std::mutex> guard(s.lock);
  s.ownsSubsystem = true;
  if (device == 0) {
    Log::Info(std::string("No audio device: ") + SDL_GetError() + "; playing silently");
    return;
  }
  s.mixer = std::move(mixer);
  s.device = device;
  s.mixer->SetMuted(s.muted);  // a mute pressed while the device was opening holds
  SDL_PauseAudioDevice(s.device, 0);
  s.open.store(true, std::memory_order_release);
}

void AudioState::StartOpening() {
  if (!initialized || openingStarted) return;
  openingStarted = true;
  opener = std::thread(&OpenDevice, this);
}

}  // namespace

void Audio::Init(bool muted, bool music) {
  Shutdown();
  AudioState& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.initialized = true;
  s.muted = muted;
  s.music = music;
  if (!muted) s.StartOpening();
}

void Audio::WaitUntilOpen() { State().WaitForOpener(); }

void Audio::Shutdown() { State().Close(); }

long long Audio::StartFrame() { return State().startFrame; }

void Audio::Play(Sound sound) {
  AudioState& s = State();
  if (!s.initialized) return;
  s.startFrame = -1;
  if (s.open.load(std::memory_order_acquire) && !s.muted) {
    const float pitch = s.pitches.Next(sound);
    SDL_LockAudioDevice(s.device);
    s.startFrame = s.mixer->Play(sound, pitch);
    SDL_UnlockAudioDevice(s.device);
  }
  Detail::AudioPlayedEvent().Invoke(sound);
  s.startFrame = -1;
}

void Audio::SetMuted(bool muted) {
  AudioState& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.muted = muted;
  if (!muted) s.StartOpening();  // a game started muted opens its device now
  if (!s.open.load(std::memory_order_acquire)) return;  // the opener applies it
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
bool Audio::hasDevice() { return State().open.load(std::memory_order_acquire); }

}  // namespace Platform

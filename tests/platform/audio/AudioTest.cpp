// Sound effects: each one is audible, bounded, click-free and its own; the mixer layers, clips, mutes
// and limits voices; and a machine without audio plays silently without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/PitchVariety.h"
#include "platform/audio/SoundSynth.h"

using namespace Platform;

namespace {

constexpr int Rate = 22050;

struct SoundCase {
  Sound sound;
  const char* name;
  double minSeconds, maxSeconds;
};
const SoundCase Sounds[] = {{Sound::Coin, "Coin", 0.15, 0.5},           {Sound::Purchase, "Purchase", 0.3, 0.8},
                            {Sound::Refusal, "Refusal", 0.2, 0.6},       {Sound::DishPlaced, "DishPlaced", 0.05, 0.3},
                            {Sound::GuestAngry, "GuestAngry", 0.3, 1.0}, {Sound::Celebration, "Celebration", 0.4, 0.9},
                            {Sound::DishDiscarded, "DishDiscarded", 0.2, 0.5}};

float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// Zero crossings per second: a rough pitch that tells a bell from a buzz from a groan.
double CrossingsPerSecond(const std::vector<float>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  return n / (static_cast<double>(s.size()) / Rate);
}

class EachSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(EachSound, IsAudibleShortBoundedAndStartsAndEndsInSilence) {
  const SoundCase& c = GetParam();
  std::vector<float> s = SoundSynth::Make(c.sound, Rate);
  double seconds = static_cast<double>(s.size()) / Rate;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);
  EXPECT_GT(Peak(s), 0.2f);
  EXPECT_LE(Peak(s), 1.0f);
  for (float v : s) ASSERT_TRUE(std::isfinite(v));
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  EXPECT_LT(std::abs(s[1]), 0.05f);
  EXPECT_LT(std::abs(s[s.size() - 2]), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Effects, EachSound, ::testing::ValuesIn(Sounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynth, EffectsAreEasyToTellApart) {
  // The coin rings high, the refusal and the angry guest sit low.
  double coin = CrossingsPerSecond(SoundSynth::Make(Sound::Coin, Rate));
  double refusal = CrossingsPerSecond(SoundSynth::Make(Sound::Refusal, Rate));
  double angry = CrossingsPerSecond(SoundSynth::Make(Sound::GuestAngry, Rate));
  EXPECT_GT(coin, 1500.0);
  EXPECT_LT(angry, 900.0);
  EXPECT_GT(coin, 2.0 * refusal);
  for (int a = 0; a < SoundCount; ++a)
    for (int b = a + 1; b < SoundCount; ++b)
      EXPECT_NE(SoundSynth::Make(static_cast<Sound>(a), Rate), SoundSynth::Make(static_cast<Sound>(b), Rate));
  // The same rate gives the same samples: no hidden randomness.
  EXPECT_EQ(SoundSynth::Make(Sound::DishPlaced, Rate), SoundSynth::Make(Sound::DishPlaced, Rate));
}

TEST(Mixer, PlaysAVoiceAtTheMasterVolumeUntilItEnds) {
  Mixer mixer(Rate);
  mixer.SetVolume(0.5f);
  const std::vector<float>& coin = mixer.samples(Sound::Coin);
  mixer.Play(Sound::Coin);
  std::vector<float> out(coin.size() + 100);
  mixer.Mix(out.data(), 256);
  mixer.Mix(out.data() + 256, static_cast<int>(out.size()) - 256);  // across two callbacks
  for (std::size_t i = 0; i < coin.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.5f * coin[i]) << i;
  for (std::size_t i = coin.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f);
  EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(Mixer, LayersVoicesAndClipsTheSum) {
  Mixer mixer(Rate);
  mixer.SetVolume(3.0f);
  const Sound layered[] = {Sound::GuestAngry, Sound::Refusal, Sound::Purchase, Sound::Celebration};
  for (Sound sound : layered) mixer.Play(sound);
  std::vector<float> out(4096);
  mixer.Mix(out.data(), static_cast<int>(out.size()));
  bool clipped = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float sum = 0.0f;
    for (Sound sound : layered) sum += 3.0f * mixer.samples(sound)[i];
    ASSERT_NEAR(out[i], std::clamp(sum, -1.0f, 1.0f), 1e-5f) << i;
    clipped = clipped || std::abs(sum) > 1.0f;
  }
  EXPECT_TRUE(clipped);
}

// Advances the mixer's clock by `seconds` of output.
void Advance(Mixer& mixer, double seconds) {
  std::vector<float> out(static_cast<std::size_t>(seconds * Rate) + 1);
  mixer.Mix(out.data(), static_cast<int>(out.size()));
}

TEST(Mixer, OneEffectNeverPilesUp) {
  Mixer mixer(Rate);
  // Twice in the same instant sounds like one: the second is dropped.
  mixer.Play(Sound::GuestAngry);
  mixer.Play(Sound::GuestAngry);
  EXPECT_EQ(mixer.activeVoices(Sound::GuestAngry), 1);
  // Started one after another while the first still sounds: never more than MaxSameSound at once.
  for (int i = 0; i < 6; ++i) {
    Advance(mixer, Mixer::MinGapSeconds);
    mixer.Play(Sound::GuestAngry);
  }
  EXPECT_EQ(mixer.activeVoices(Sound::GuestAngry), Mixer::MaxSameSound);
  // Other effects still get their voices.
  mixer.Play(Sound::Coin);
  EXPECT_EQ(mixer.activeVoices(Sound::Coin), 1);
  EXPECT_EQ(mixer.activeVoices(), Mixer::MaxSameSound + 1);
}

TEST(Mixer, ANewVoiceBeyondTheLimitReplacesTheOldest) {
  Mixer mixer(Rate);
  mixer.SetVolume(1.0f);
  for (int round = 0; round < Mixer::MaxSameSound; ++round) {
    if (round > 0) Advance(mixer, Mixer::MinGapSeconds);
    for (int i = 0; i < SoundCount; ++i) mixer.Play(static_cast<Sound>(i));
  }
  static_assert(SoundCount * Mixer::MaxSameSound > Mixer::MaxVoices);
  EXPECT_EQ(mixer.activeVoices(), Mixer::MaxVoices);
}

TEST(Mixer, APitchIsAPlaybackRate) {
  Mixer mixer(Rate);
  mixer.SetVolume(1.0f);
  const std::vector<float>& angry = mixer.samples(Sound::GuestAngry);
  mixer.Play(Sound::GuestAngry, 2.0f);
  std::vector<float> out(angry.size());
  mixer.Mix(out.data(), static_cast<int>(out.size()));
  // An octave up: every second sample of the effect, in half its time.
  for (std::size_t i = 0; i + 1 < angry.size() / 2; ++i) ASSERT_NEAR(out[i], angry[2 * i], 1e-6f) << i;
  for (std::size_t i = angry.size() / 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
  EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(PitchVariety, FrequentEffectsVaryWithinTheirSpreadAndTheCelebrationNever) {
  PitchVariety variety;
  for (int i = 0; i < SoundCount; ++i) {
    const Sound sound = static_cast<Sound>(i);
    float low = 10.0f, high = 0.0f;
    for (int n = 0; n < 200; ++n) {
      const float pitch = variety.Next(sound);
      low = std::min(low, pitch);
      high = std::max(high, pitch);
    }
    const float spread = PitchVariety::Spread(sound);
    EXPECT_GE(low, 1.0f - spread - 1e-6f);
    EXPECT_LE(high, 1.0f + spread + 1e-6f);
    // Two hundred draws cover most of the range.
    EXPECT_GE(high - low, 1.5f * spread - 1e-6f) << i;
  }
  EXPECT_GE(PitchVariety::Spread(Sound::DishPlaced), 0.08f);
  EXPECT_EQ(PitchVariety::Spread(Sound::Celebration), 0.0f);
}

TEST(Mixer, MutedPlaysNothingAndDoesNotSaveUpEffects) {
  Mixer mixer(Rate);
  mixer.SetMuted(true);
  mixer.Play(Sound::Coin);
  std::vector<float> out(512);
  mixer.Mix(out.data(), 512);
  for (float v : out) ASSERT_EQ(v, 0.0f);
  mixer.SetMuted(false);
  mixer.Mix(out.data(), 512);
  for (float v : out) ASSERT_EQ(v, 0.0f);
}

TEST(MusicSynth, IsAQuietlyChangingLoopOfWholeBeatsWithNoSeam) {
  const std::vector<float> music = MusicSynth::Make(Rate);
  ASSERT_EQ(music.size(), static_cast<std::size_t>(MusicSynth::BeatFrames(Rate)) * MusicSynth::Beats);
  const double seconds = static_cast<double>(music.size()) / Rate;
  EXPECT_GT(seconds, 15.0);
  EXPECT_LT(seconds, 40.0);
  EXPECT_FLOAT_EQ(Peak(music), 1.0f);
  // Never a silence in the middle of it: the pad holds from bar to bar.
  std::size_t quiet = 0;
  for (float v : music) {
    ASSERT_TRUE(std::isfinite(v));
    quiet += std::abs(v) < 0.001f ? 1 : 0;
  }
  EXPECT_LT(static_cast<double>(quiet) / static_cast<double>(music.size()), 0.02);
  // Round the end into the start is a step like any other: no larger than the largest one inside.
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
  EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
  EXPECT_GT(std::abs(music.front() - music.back()), 0.0f) << "the first bar's notes start over the last bar's tails";
  EXPECT_EQ(music, MusicSynth::Make(Rate));
}

TEST(Mixer, PlaysTheMusicRoundAndRoundOnItsOwnQuieterVoiceAndNotWhileMuted) {
  Mixer mixer(Rate);
  EXPECT_FALSE(mixer.hasMusic());
  mixer.SetMusic({0.5f, -1.0f, 0.25f});
  ASSERT_TRUE(mixer.hasMusic());
  mixer.SetVolume(1.0f);
  mixer.SetMusicVolume(0.1f);
  std::vector<float> out(7);
  mixer.Mix(out.data(), 7);
  const float loop[3] = {0.05f, -0.1f, 0.025f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i)], loop[i % 3]) << i;
  // An effect plays over it; the music takes no voice and no effect replaces it.
  mixer.Play(Sound::Coin);
  EXPECT_EQ(mixer.activeVoices(), 1);
  mixer.Mix(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], loop[7 % 3] + mixer.samples(Sound::Coin)[0]);
  EXPECT_FLOAT_EQ(out[1], loop[8 % 3] + mixer.samples(Sound::Coin)[1]);
  // Muted, it is silent; unmuted, it goes on where it would have been.
  mixer.SetMuted(true);
  mixer.StopAll();
  mixer.Mix(out.data(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 0.0f) << i;
  mixer.SetMuted(false);
  mixer.Mix(out.data(), 1);
  EXPECT_FLOAT_EQ(out[0], loop[13 % 3]);
  EXPECT_LT(Mixer(Rate).musicVolume(), 0.2f) << "the music sits under the effects";
}

TEST(Audio, WithoutAnAudioDeviceEverythingIsSilentAndNothingFails) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio::Init(false);
  EXPECT_NO_THROW(Audio::Play(Sound::Coin));  // the device may still be opening
  Audio::WaitUntilOpen();
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_NO_THROW(Audio::Play(Sound::Coin));
  EXPECT_TRUE(Audio::ToggleMute());
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_FALSE(Audio::ToggleMute());
  Audio::Shutdown();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Audio, TheDummyDeviceTakesEffectsAndMuteToggles) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Init(false);
  Audio::WaitUntilOpen();
  if (!Audio::hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_TRUE(Audio::ToggleMute());
  EXPECT_FALSE(Audio::ToggleMute());
  EXPECT_NO_THROW(Audio::Play(Sound::Purchase));
  Audio::Shutdown();
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_NO_THROW(Audio::Play(Sound::Coin));  // after shutdown: nothing
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Audio, AGameStartedMutedOpensTheDeviceOnlyWhenUnmuted) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Init(true);
  Audio::WaitUntilOpen();
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_NO_THROW(Audio::Play(Sound::Coin));
  EXPECT_FALSE(Audio::ToggleMute());
  Audio::WaitUntilOpen();
  EXPECT_TRUE(Audio::hasDevice());
  EXPECT_TRUE(Audio::ToggleMute());  // muting again keeps the device
  EXPECT_TRUE(Audio::hasDevice());
  Audio::Shutdown();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Audio, PlayedTellsEachEffectAskedForWhileAudioRuns) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<Sound> heard;
  Connection listening = Audio::Played().Connect([&heard](Sound sound) { heard.push_back(sound); });
  Audio::Play(Sound::Coin);  // before Init: no audio, nothing to tell
  Audio::Init(true);
  Audio::Play(Sound::DishPlaced);  // muted: still asked for
  Audio::WaitUntilOpen();
  Audio::Play(Sound::Celebration);
  Audio::Shutdown();
  Audio::Play(Sound::Refusal);
  EXPECT_EQ(heard, (std::vector<Sound>{Sound::DishPlaced, Sound::Celebration}));
  unsetenv("SDL_AUDIODRIVER");
}

// The game's first frames run while the device opens: taps, effects and the mute key must all be safe
// then, and a mute pressed meanwhile is still the state once the device plays.
TEST(Audio, MuteAndEffectsWhileTheDeviceOpensAreSafe) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int round = 0; round < 20; ++round) {
    Audio::Init(false);
    Audio::Play(Sound::Coin);
    EXPECT_TRUE(Audio::ToggleMute());
    Audio::Play(Sound::Purchase);
    Audio::WaitUntilOpen();
    EXPECT_TRUE(Audio::IsMuted());
    Audio::Play(Sound::Coin);  // muted: dropped
    EXPECT_FALSE(Audio::ToggleMute());
    Audio::Play(Sound::Coin);
  }
  Audio::Shutdown();
  // Shutting down while the device is still opening waits for it and leaves nothing open.
  Audio::Init(false);
  Audio::Shutdown();
  EXPECT_FALSE(Audio::hasDevice());
  unsetenv("SDL_AUDIODRIVER");
}

// A run that ends by an error may leave without Shutdown: the process must still exit normally, with
// the opening thread joined and the device closed before its mixer goes.
TEST(Audio, LeavingWithoutShutdownStillExitsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::Init(false);
        Audio::Play(Sound::Coin);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}


}  // namespace

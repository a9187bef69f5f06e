// Sound effects: each one is audible, bounded, click-free and its own; the mixer layers, clips, mutes
// and limits voices; and a machine without audio plays silently without an error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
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
                            {Sound::GuestAngry, "GuestAngry", 0.3, 1.0}};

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
  mixer.SetVolume(1.0f);
  for (int i = 0; i < 8; ++i) mixer.Play(Sound::GuestAngry);
  std::vector<float> out(4096);
  mixer.Mix(out.data(), static_cast<int>(out.size()));
  const std::vector<float>& angry = mixer.samples(Sound::GuestAngry);
  bool clipped = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    ASSERT_LE(std::abs(out[i]), 1.0f);
    float sum = 8.0f * angry[i];
    if (std::abs(sum) <= 1.0f) ASSERT_NEAR(out[i], sum, 1e-5f);
    else clipped = true;
  }
  EXPECT_TRUE(clipped);
}

TEST(Mixer, ANewVoiceBeyondTheLimitReplacesTheOldest) {
  Mixer mixer(Rate);
  for (int i = 0; i < Mixer::MaxVoices + 4; ++i) mixer.Play(Sound::Purchase);
  EXPECT_EQ(mixer.activeVoices(), Mixer::MaxVoices);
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
  Audio::Init(true);
  Audio::WaitUntilOpen();
  if (!Audio::hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_FALSE(Audio::ToggleMute());
  EXPECT_NO_THROW(Audio::Play(Sound::Purchase));
  Audio::Shutdown();
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_NO_THROW(Audio::Play(Sound::Coin));  // after shutdown: nothing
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

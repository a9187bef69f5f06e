// Sound in the browser: nothing plays before the player's first gesture opens the output; after it,
// the game's effects come out of the blocks the page asks for, and muting silences them. The gesture
// listeners are counted on the page's stand-in (page.pre.js).
#include <gtest/gtest.h>

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Audio.h"

extern "C" {
void velmora_audio_opened(int sampleRate);
float* velmora_audio_mix(int frames);
}

using namespace Platform;

namespace {

constexpr int Block = 2048;

int GestureListeners() { return EM_ASM_INT({ return Module['gestureListeners'](); }); }

// The loudest sample of the next `blocks` blocks the page would ask for.
float NextPeak(int blocks = 4) {
  float peak = 0.0f;
  for (int b = 0; b < blocks; ++b) {
    const float* samples = velmora_audio_mix(Block);
    for (int i = 0; i < Block; ++i) peak = std::max(peak, std::fabs(samples[i]));
  }
  return peak;
}

class WebAudioTest : public ::testing::Test {
protected:
  void TearDown() override { Audio::Shutdown(); }
};

}  // namespace

TEST_F(WebAudioTest, NothingPlaysBeforeTheFirstGestureThenEffectsAreHeard) {
  Audio::Init(false, /*music=*/false);
  EXPECT_GT(GestureListeners(), 0);  // waiting for the player's first tap
  EXPECT_FALSE(Audio::hasDevice());
  int played = 0;
  Connection counting = Audio::Played().Connect([&played](Sound) { ++played; });
  Audio::Play(Sound::Coin);
  EXPECT_EQ(played, 1);  // the moment is told even without an output
  EXPECT_EQ(NextPeak(), 0.0f);

  velmora_audio_opened(48000);  // the first tap
  EXPECT_TRUE(Audio::hasDevice());
  EXPECT_EQ(NextPeak(), 0.0f);  // the coin before the tap is not played late
  Audio::Play(Sound::Purchase);
  EXPECT_GT(NextPeak(), 0.05f);
  EXPECT_EQ(played, 2);
}

TEST_F(WebAudioTest, MutingSilencesWhatPlaysAndWhatComes) {
  Audio::Init(false, /*music=*/false);
  velmora_audio_opened(44100);
  Audio::Play(Sound::Celebration);
  EXPECT_TRUE(Audio::ToggleMute());
  EXPECT_EQ(NextPeak(), 0.0f);
  Audio::Play(Sound::Coin);
  EXPECT_EQ(NextPeak(), 0.0f);
  EXPECT_FALSE(Audio::ToggleMute());
  Audio::Play(Sound::Coin);
  EXPECT_GT(NextPeak(), 0.05f);
}

TEST_F(WebAudioTest, TheMusicPlaysFromTheFirstTapUntilMuted) {
  Audio::Init(false);
  EXPECT_EQ(NextPeak(), 0.0f);  // no output before the tap
  velmora_audio_opened(48000);
  EXPECT_GT(NextPeak(16), 0.0f);
  Audio::SetMuted(true);
  EXPECT_EQ(NextPeak(), 0.0f);
}

TEST_F(WebAudioTest, AGameStartedMutedWaitsForNoGestureUntilUnmuted) {
  Audio::Init(true);
  EXPECT_EQ(GestureListeners(), 0);
  Audio::SetMuted(false);
  EXPECT_GT(GestureListeners(), 0);
  Audio::Shutdown();
  EXPECT_EQ(GestureListeners(), 0);
  Audio::Play(Sound::Coin);  // after the end: nothing, and no failure
  EXPECT_FALSE(Audio::hasDevice());
}

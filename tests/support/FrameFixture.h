#pragma once
// The base of the engine's own test fixtures, which build their scenes without the Harness: Frames
// steps the engine `count` frames of `dt` seconds each (1/60 s unless told).
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace VelmoraTest {

class FrameFixture : public ::testing::Test {
protected:
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  static void Frames(int count = 1, float dt = FrameSeconds) {
    for (int i = 0; i < count; ++i) Platform::Engine::Step(dt);
  }
};

}  // namespace VelmoraTest

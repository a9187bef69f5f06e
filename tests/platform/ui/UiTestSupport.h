#pragma once
// A fresh engine with the interface system per test, and shorthands to step frames and touch the screen.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "support/FrameFixture.h"

namespace UiTest {

class UiFixture : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override { Start(1080, 1920); }
  void TearDown() override { Platform::Engine::Shutdown(); }

  static void Start(int width, int height) {
    Platform::Engine::Init(Platform::EngineConfig{"", 7, width, height});
    Platform::Engine::AddSystem(Platform::CreateUiSystem());
  }
  // Finger down on one frame, up on the next.
  static void Tap(Platform::Vector2 at) { Press(at); Lift(); }
  static void Press(Platform::Vector2 at) {
    Platform::Input::BeginTouch(at);
    Frames();
  }
  static void Lift() {
    Platform::Input::EndTouch();
    Frames();
  }
};

}  // namespace UiTest

// The window's world picture is held exactly while the game is paused (a dialog over the floor), and
// let go with the pause.
#include <gtest/gtest.h>

#include "PausedScreen.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "services/PauseManager.h"
#include "support/Harness.h"

namespace {

using PauseManagerUtil::PauseManager;

TEST(PausedScreenTest, TheWorldIsHeldWhileTheGameIsPaused) {
  VelmoraTest::Harness harness;
  auto system = Platform::CreateRenderSystem(std::make_unique<Platform::NullRenderer>(270, 480));
  auto* render = static_cast<Platform::RenderSystem*>(system.get());
  Platform::Engine::AddSystem(std::move(system));
  Platform::Engine::AddSystem(std::make_unique<VelmoraApp::PausedScreen>());
  harness.Step(1);
  EXPECT_FALSE(render->worldHeld());
  PauseManager::Pause();
  harness.Step(1);
  EXPECT_TRUE(render->worldHeld());
  PauseManager::Unpause();
  harness.Step(1);
  EXPECT_FALSE(render->worldHeld());
}

}  // namespace

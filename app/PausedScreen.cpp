/*
 * Hands the pause state to the current render system at each frame's end, and does nothing while
 * there is none.
 */
#include "PausedScreen.h"

#include "platform/render/RenderSystem.h"
#include "services/PauseManager.h"

namespace VelmoraApp {

void PausedScreen::OnFrame(Platform::FramePhase phase) {
  if (phase != Platform::FramePhase::FrameEnd) return;
  if (Platform::RenderSystem* render = Platform::RenderSystem::Current()) {
    render->SetWorldHeld(PauseManagerUtil::PauseManager::IsPaused());
  }
}

}  // namespace VelmoraApp

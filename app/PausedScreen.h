#pragma once
// PausedScreen: while the game is paused (the chef upgrade screen or the restaurant map open over
// the floor), the window's world picture is held: drawn once and shown under the live interface, so a
// screen at rest costs almost nothing to show. Its step runs at the end of each frame, just before the
// frame is drawn, so the hold starts and ends with the pause itself.
#include "platform/scene/System.h"

namespace VelmoraApp {

class PausedScreen final : public Platform::System {
public:
  void OnFrame(Platform::FramePhase phase) override;
};

}  // namespace VelmoraApp

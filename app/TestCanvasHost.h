#pragma once
// TestCanvasHost: puts the test canvas over every level that opens (the panel goes with its level's
// wallet). Only there with --test-canvas.
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"
#include "tools/TestCanvas.h"

namespace VelmoraApp {

class TestCanvasHost final : public Platform::System {
public:
  void OnFrame(Platform::FramePhase phase) override;
  VelmoraUtils::TestCanvas* Panel() const { return _panel.Get(); }

private:
  Platform::Ref<VelmoraUtils::TestCanvas> _panel;
};

}  // namespace VelmoraApp

#pragma once
// TestCanvasHost: puts the test canvas over every level that opens (the panel goes with its level's
// wallet), and takes the keys typed into its field. Only there with --test-canvas.
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"
#include "tools/TestCanvas.h"

namespace VelmoraApp {

class TestCanvasHost final : public Platform::System {
public:
  void OnFrame(Platform::FramePhase phase) override;
  // A key typed in the window: digits, '.', letters and '\b'.
  void Type(char c);
  VelmoraUtils::TestCanvas* Panel() const { return _panel.Get(); }

private:
  Platform::Ref<VelmoraUtils::TestCanvas> _panel;
};

}  // namespace VelmoraApp

#include "TestCanvasHost.h"

#include "currency/CurrencyPresenter.h"
#include "platform/scene/Scene.h"
#include "tools/TestCanvasPanel.h"

namespace VelmoraApp {

void TestCanvasHost::OnFrame(Platform::FramePhase phase) {
  // Before the interface reads the frame's taps, so the panel takes them from its first frame.
  if (phase != Platform::FramePhase::Input || _panel.IsLive()) return;
  if (auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>()) {
    _panel = &VelmoraUtils::TestCanvasPanel::Build(*wallet);
  }
}

}  // namespace VelmoraApp

#pragma once
// MuteKey: M turns the window's sound off and on again, as the sound button does (the save keeps it),
// unless a text field has the focus: then the M is a letter typed into it (platform/ui/InputField.h).
#include "platform/scene/System.h"

namespace VelmoraApp {

class MuteKey final : public Platform::System {
public:
  // Input phase, after the interface system (added before it), which takes the key presses typed
  // into a focused field.
  void OnFrame(Platform::FramePhase phase) override;
};

}  // namespace VelmoraApp

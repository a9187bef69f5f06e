#pragma once
// Sets the application's frame-rate target to 60 on its first frame.
#include "platform/scene/Component.h"

class FPSTarget : public Platform::Component {
public:
  static constexpr int TargetFrameRate = 60;

protected:
  void Start() override;
};

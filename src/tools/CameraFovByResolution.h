#pragma once
// Fits the main camera's field of view to the screen on the first frame: the designed view of a
// 1080 x 1920 screen at 60 degrees, wider in proportion on narrower, taller screens.
#include "platform/scene/Component.h"

namespace VelmoraUtils {

class CameraFovByResolution : public Platform::Component {
public:
  static constexpr int TargetWidth = 1080;
  static constexpr int TargetHeight = 1920;
  static constexpr float TargetFov = 60.0f;

  // TargetFov x (1080 / 1920) / (width / height).
  static float FovFor(int screenWidth, int screenHeight);

protected:
  void Start() override;
};

}  // namespace VelmoraUtils

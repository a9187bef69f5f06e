#pragma once
// Fits the main camera's field of view to the screen: the designed view of a 1080 x 1920 screen
// (60 degrees unless the level designs another angle), wider in proportion on narrower, taller
// screens, so the floor's whole width always shows. A screen wider than the design keeps the designed
// angle (narrowing it would cut off the floor's far and near rows). Set on the first frame, and
// again whenever the screen changes shape (a window resized by the player).
#include "platform/scene/Component.h"

namespace VelmoraUtils {

class CameraFovByResolution : public Platform::Component {
public:
  static constexpr int TargetWidth = 1080;
  static constexpr int TargetHeight = 1920;
  static constexpr float TargetFov = 60.0f;

  CameraFovByResolution() = default;
  explicit CameraFovByResolution(float targetFov) : _targetFov(targetFov) {}

  // targetFov x (1080 / 1920) / (width / height).
  static float FovFor(int screenWidth, int screenHeight, float targetFov = TargetFov);
  // FovFor, but never below targetFov.
  static float FittedFov(int screenWidth, int screenHeight, float targetFov = TargetFov);

protected:
  void Start() override;
  void Update() override;

private:
  void Fit();

  float _targetFov = TargetFov;
  int _width = 0;
  int _height = 0;
};

}  // namespace VelmoraUtils

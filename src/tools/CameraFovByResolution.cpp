/*
 * Widens the main camera's vertical angle on screens narrower than the design. Start fits once,
 * and Update compares the screen size with the last one recorded and fits again only on a change.
 */
#include "tools/CameraFovByResolution.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"

namespace VelmoraUtils {

// For 1080 x 2400 the ratios are 0.5625 and 0.45, so 60 degrees becomes 75. For 1536 x 2048 it
// gives 45, which FittedFov raises back to 60.
float CameraFovByResolution::FovFor(int screenWidth, int screenHeight, float targetFov) {
  const double target = static_cast<double>(TargetWidth) / static_cast<double>(TargetHeight);
  const double screen = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
  return static_cast<float>(static_cast<double>(targetFov) * target / screen);
}

float CameraFovByResolution::FittedFov(int screenWidth, int screenHeight, float targetFov) {
  return std::max(targetFov, FovFor(screenWidth, screenHeight, targetFov));
}

void CameraFovByResolution::Start() { Fit(); }

void CameraFovByResolution::Update() {
  if (Platform::Screen::width() != _width || Platform::Screen::height() != _height) Fit();
}

void CameraFovByResolution::Fit() {
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) throw Platform::NullReferenceException("CameraFovByResolution: there is no main camera");
  // Recorded even when zero, so a minimised window is not fitted again every frame.
  _width = Platform::Screen::width();
  _height = Platform::Screen::height();
  if (_width <= 0 || _height <= 0) return;  // a minimised window: keep the last fit
  camera->fieldOfView = FittedFov(_width, _height, _targetFov);
}

}  // namespace VelmoraUtils

#include "tools/CameraFovByResolution.h"

#include "platform/core/Exceptions.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"

namespace VelmoraUtils {

float CameraFovByResolution::FovFor(int screenWidth, int screenHeight) {
  const double target = static_cast<double>(TargetWidth) / static_cast<double>(TargetHeight);
  const double screen = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
  return static_cast<float>(static_cast<double>(TargetFov) * target / screen);
}

void CameraFovByResolution::Start() {
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) throw Platform::NullReferenceException("CameraFovByResolution: there is no main camera");
  camera->fieldOfView = FovFor(Platform::Screen::width(), Platform::Screen::height());
}

}  // namespace VelmoraUtils

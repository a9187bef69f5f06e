#include "tools/CameraFovByResolution.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"

namespace VelmoraUtils {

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
  _width = Platform::Screen::width();
  _height = Platform::Screen::height();
  if (_width <= 0 || _height <= 0) return;  // a minimised window: keep the last fit
  if (!_placed) {
    _designedPosition = camera->transform().position();
    _placed = true;
  }
  camera->transform().SetPosition(_designedPosition);
  const float widest = FittedFov(_width, _height, _targetFov);
  camera->fieldOfView = widest;
  if (widest <= _targetFov || !_frameSource) return;
  _points.clear();
  _frameSource(_points);
  if (_points.empty()) return;
  // Narrow to the frame, then slide the camera so the frame sits midway between the top bar and the
  // bottom edge (a tall phone has room above and below it), and narrow again.
  for (int pass = 0; pass < 3; ++pass) {
    camera->fieldOfView = FramedFov(widest);
    Centre(*camera);
  }
  camera->fieldOfView = FramedFov(widest);
}

float CameraFovByResolution::TopOfFloor() const {
  const float w = static_cast<float>(_width), h = static_cast<float>(_height);
  const float scale = std::min(w / static_cast<float>(TargetWidth), h / static_cast<float>(TargetHeight));
  return h - TopBarHeight * scale;
}

void CameraFovByResolution::Centre(Platform::Camera& camera) {
  float low = 1e9f, high = -1e9f;
  for (const Platform::Vector3& point : _points) {
    const Platform::Vector3 p = camera.WorldToScreenPoint(point);
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  const float h = static_cast<float>(_height);
  const float shift = 0.5f * TopOfFloor() - 0.5f * (low + high);  // pixels the frame should move up
  const Platform::Vector3 look = camera.transform().forward();
  // At the frame's distance one pixel spans this much of the world; the camera moves the other way.
  float depth = 0.0f;
  for (const Platform::Vector3& point : _points) depth += glm::dot(point - camera.transform().position(), look);
  depth /= static_cast<float>(_points.size());
  const float perPixel = 2.0f * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / h;
  camera.transform().SetPosition(camera.transform().position() - camera.transform().up() * (shift * perPixel));
}

float CameraFovByResolution::FramedFov(float widest) {
  Platform::Camera* camera = Platform::Camera::main();
  const float w = static_cast<float>(_width);
  const float top = TopOfFloor();
  const auto shows = [&](float fov) {
    camera->fieldOfView = fov;
    for (const Platform::Vector3& point : _points) {
      const Platform::Vector3 p = camera->WorldToScreenPoint(point);
      if (p.z <= 0.0f || p.x < 0.0f || p.x > w || p.y < 0.0f || p.y > top) return false;
    }
    return true;
  };
  if (!shows(widest)) return widest;  // the box never fits: keep the full width
  float low = _targetFov, high = widest;
  if (shows(low)) return low;
  for (int step = 0; step < 24; ++step) {
    const float mid = 0.5f * (low + high);
    if (shows(mid)) high = mid;
    else low = mid;
  }
  return high;
}

}  // namespace VelmoraUtils

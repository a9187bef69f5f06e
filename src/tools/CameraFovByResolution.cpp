#include "tools/CameraFovByResolution.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "tools/InterfaceBar.h"

namespace VelmoraUtils {

float CameraFovByResolution::FovFor(int screenWidth, int screenHeight, float targetFov) {
  const double target = static_cast<double>(TargetWidth) / static_cast<double>(TargetHeight);
  const double screen = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
  return static_cast<float>(static_cast<double>(targetFov) * target / screen);
}

void CameraFovByResolution::Start() { Fit(); }

void CameraFovByResolution::Update() {
  if (Platform::Screen::width() != _width || Platform::Screen::height() != _height) {
    Fit();
    // The interface may lay its bars out anew for the new shape during this frame: look once more.
    _refitNextFrame = true;
  } else if (_refitNextFrame) {
    _refitNextFrame = false;
    Fit();
  }
}

void CameraFovByResolution::GatherBars() {
  _bars.clear();
  std::vector<InterfaceBar*> bars;
  Platform::FindObjectsOfType(bars);
  if (bars.empty()) return;
  Platform::UiLayout::Refresh();
  for (const InterfaceBar* bar : bars) {
    const auto* rect = bar->GetComponent<Platform::RectTransform>();
    const Platform::Transform* parent = bar->transform().parent();
    const auto* room = parent ? parent->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect || !room || !rect->isLaidOut()) continue;
    // Its full size, whatever its own scale: a bar that pops in later keeps its room from the start.
    _bars.push_back(room->toCanvas().Apply(rect->rect()));
  }
}

ScreenArea CameraFovByResolution::FreeArea(float left, float right) const {
  const float h = static_cast<float>(_height);
  ScreenArea area{0.0f, 0.0f, static_cast<float>(_width), h};
  for (const Platform::Rect& r : _bars) {
    if (r.xMax() < left || r.xMin() > right) continue;  // beside the floor: no bar over it
    if (r.center().y >= 0.5f * h) area.top = std::min(area.top, r.yMin());
    else area.bottom = std::max(area.bottom, r.yMax());
  }
  return area;
}

Framing CameraFovByResolution::FitBetweenBars(Platform::Quaternion rotation, float fov, ScreenArea& area) {
  const Platform::Vector2 screen(static_cast<float>(_width), static_cast<float>(_height));
  const float margin = EdgeMargin * std::min(screen.x, screen.y);
  const auto fit = [&](const ScreenArea& free) {
    const ScreenArea inner{free.left + margin, free.bottom + margin, free.right - margin, free.top - margin};
    return FloorFraming::Frame(_points, rotation, fov, screen, inner);
  };
  // The across span the frame takes on the screen when the camera stands so.
  const auto span = [&](const Framing& framing, float& left, float& right) {
    const Platform::Vector3 r = rotation * Platform::Vector3(1.0f, 0.0f, 0.0f);
    const Platform::Vector3 f = rotation * Platform::Vector3(0.0f, 0.0f, 1.0f);
    const float k = 0.5f * screen.y / std::tan(glm::radians(fov) * 0.5f);
    left = 1e30f;
    right = -1e30f;
    for (const Platform::Vector3& p : _points) {
      const Platform::Vector3 d = p - framing.position;
      const float x = 0.5f * screen.x + k * glm::dot(d, r) / glm::dot(d, f);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  };
  // First below every bar; then below only the bars over the floor's span, if the floor, grown so,
  // still keeps clear of the others.
  area = FreeArea(-1e30f, 1e30f);
  const Framing under = fit(area);
  if (!under.fits) return under;
  float left = 0.0f, right = 0.0f;
  span(under, left, right);
  const ScreenArea beside = FreeArea(left, right);
  if (beside.top <= area.top && beside.bottom >= area.bottom) return under;
  const Framing grown = fit(beside);
  if (!grown.fits) return under;
  span(grown, left, right);
  const ScreenArea check = FreeArea(left, right);
  if (check.top < beside.top || check.bottom > beside.bottom) return under;
  area = beside;
  return grown;
}

void CameraFovByResolution::Fit() {
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) throw Platform::NullReferenceException("CameraFovByResolution: there is no main camera");
  _width = Platform::Screen::width();
  _height = Platform::Screen::height();
  if (_width <= 0 || _height <= 0) return;  // a minimised window: keep the last fit
  if (!_frameSource) {
    camera->fieldOfView = std::max(_targetFov, FovFor(_width, _height, _targetFov));
    return;
  }
  if (!_placed) {
    _designedRotation = camera->transform().rotation();
    _placed = true;
  }
  _points.clear();
  _frameSource(_points);
  const Platform::Vector2 screen(static_cast<float>(_width), static_cast<float>(_height));
  const float fov = FloorFraming::VerticalFov(_targetFov, screen);
  GatherBars();
  const Platform::Quaternion turned = FloorFraming::QuarterTurn(_designedRotation, TurnedSteeper);
  ScreenArea designedArea, turnedArea;
  const Framing designed = FitBetweenBars(_designedRotation, fov, designedArea);
  const Framing quarter = FitBetweenBars(turned, fov, turnedArea);
  camera->fieldOfView = fov;
  _turned = quarter.fits && (!designed.fits || quarter.pixelsPerMetre > TurnGain * designed.pixelsPerMetre);
  const Framing& chosen = _turned ? quarter : designed;
  _area = _turned ? turnedArea : designedArea;
  if (!chosen.fits) return;
  camera->transform().SetPositionAndRotation(chosen.position, _turned ? turned : _designedRotation);
  _fitted.Invoke();
}

}  // namespace VelmoraUtils

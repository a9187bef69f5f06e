/*
 * Fits the main camera to the current screen size. Start and Update lead to Fit, which records the
 * size it used so that Update can notice the next change. Without a frame source only the field of
 * view is set. With one, Fit collects the points, gets the free area from FreeArea, has
 * FloorFraming work out a designed and a turned view, and applies one of them. FreeArea relies on
 * the size Fit has just stored.
 */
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

// Scales the angle itself, not its tangent: 1080 x 2400 has the ratio 0.45 against 0.5625, so 60
// degrees become 75. Both sizes must be positive, which Fit checks first.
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

ScreenArea CameraFovByResolution::FreeArea() const {
  const float w = static_cast<float>(_width), h = static_cast<float>(_height);
  ScreenArea area{0.0f, 0.0f, w, h};
  std::vector<InterfaceBar*> bars;
  Platform::FindObjectsOfType(bars);
  if (bars.empty()) return area;
  Platform::UiLayout::Refresh();
  for (const InterfaceBar* bar : bars) {
    const auto* rect = bar->GetComponent<Platform::RectTransform>();
    const Platform::Transform* parent = bar->transform().parent();
    const auto* room = parent ? parent->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect || !room || !rect->isLaidOut()) continue;
    // Its full size, whatever its own scale: a bar that pops in later keeps its room from the start.
    const Platform::Rect r = room->toCanvas().Apply(rect->rect());
    // The bar's centre decides which edge it moves. On a screen 1000 high, a bar from 900 to 1000
    // lowers the top to 900; with several bars the innermost edge counts.
    if (r.center().y >= 0.5f * h) area.top = std::min(area.top, r.yMin());
    else area.bottom = std::max(area.bottom, r.yMax());
  }
  return area;
}

void CameraFovByResolution::Fit() {
  Platform::Camera* camera = Platform::Camera::main();
  if (!camera) throw Platform::NullReferenceException("CameraFovByResolution: there is no main camera");
  // Stored before the size check, so a minimised window does not look like a new change on every
  // frame.
  _width = Platform::Screen::width();
  _height = Platform::Screen::height();
  if (_width <= 0 || _height <= 0) return;  // a minimised window: keep the last fit
  if (!_frameSource) {
    // Never narrower than designed: 1920 x 1080 would give about 19 degrees, and 60 is kept.
    camera->fieldOfView = std::max(_targetFov, FovFor(_width, _height, _targetFov));
    return;
  }
  if (!_placed) {
    // Read once, before the first placement. Later the camera may hold the turned rotation, and
    // turning from that would tilt it 12 degrees further at each fit, up to QuarterTurn's limit.
    _designedRotation = camera->transform().rotation();
    _placed = true;
  }
  _points.clear();
  _frameSource(_points);
  const Platform::Vector2 screen(static_cast<float>(_width), static_cast<float>(_height));
  const float fov = FloorFraming::VerticalFov(_targetFov, screen);
  _area = FreeArea();
  const float margin = EdgeMargin * std::min(screen.x, screen.y);
  const ScreenArea inner{_area.left + margin, _area.bottom + margin, _area.right - margin, _area.top - margin};
  const Platform::Quaternion turned = FloorFraming::QuarterTurn(_designedRotation, TurnedSteeper);
  const Framing designed = FloorFraming::Frame(_points, _designedRotation, fov, screen, inner);
  const Framing quarter = FloorFraming::Frame(_points, turned, fov, screen, inner);
  camera->fieldOfView = fov;
  // The turned view wins if it alone fits; if both fit, it must beat 110 pixels per metre against
  // a designed 100.
  _turned = quarter.fits && (!designed.fits || quarter.pixelsPerMetre > TurnGain * designed.pixelsPerMetre);
  const Framing& chosen = _turned ? quarter : designed;
  // When neither view fits, the camera keeps its place and Fitted is not raised, though the field
  // of view has already changed.
  if (!chosen.fits) return;
  camera->transform().SetPositionAndRotation(chosen.position, _turned ? turned : _designedRotation);
  _fitted.Invoke();
}

}  // namespace VelmoraUtils

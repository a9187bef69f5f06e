#pragma once
// Fits the main camera to the screen. Alone, it sets the field of view by the screen's shape: the
// designed view of a 1080 x 1920 screen (60 degrees unless another angle is designed), wider in
// proportion on narrower, taller screens.
//
// Given the floor's frame (the points of everything the player taps and reads, from the level), it
// instead places the camera so the frame fills the part of the screen the interface leaves free (below
// the bars at the top, above those at the bottom): the level's angle across the screen's longer side,
// the camera as near as the frame allows and centred on it. A screen on which the view turned a
// quarter round shows the floor larger (a landscape screen for a floor deeper than it is wide) gets
// the turned view. Done on the first frame, and again whenever the screen changes shape.
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "tools/FloorFraming.h"

namespace Platform {
class Camera;
}

namespace VelmoraUtils {

class CameraFovByResolution : public Platform::Component {
public:
  static constexpr int TargetWidth = 1080;
  static constexpr int TargetHeight = 1920;
  static constexpr float TargetFov = 60.0f;
  // The turned view is taken only when it shows the floor at least this much larger.
  static constexpr float TurnGain = 1.1f;
  // The turned view looks this many degrees further down than the designed one: the floor's rows of
  // chairs and signs then stand one above another on the screen, and a steeper view parts them.
  static constexpr float TurnedSteeper = 12.0f;
  // Pixels kept free between the frame and the area's edges, per pixel of the screen's shorter side.
  static constexpr float EdgeMargin = 0.015f;

  CameraFovByResolution() = default;
  explicit CameraFovByResolution(float targetFov) : _targetFov(targetFov) {}

  // targetFov x (1080 / 1920) / (width / height).
  static float FovFor(int screenWidth, int screenHeight, float targetFov = TargetFov);

  // Fills the points to keep in view (none: no frame); asked at each fit, once the level stands.
  using FrameSource = std::function<void(std::vector<Platform::Vector3>& points)>;
  void SetFrameSource(FrameSource source) { _frameSource = std::move(source); }

  // Whether the last fit turned the view a quarter round.
  bool Turned() const { return _turned; }
  // The part of the screen the floor was framed in at the last fit.
  const ScreenArea& FloorArea() const { return _area; }
  // Fits again now (the window changed shape, or the interface's bars did).
  void Fit();
  // Raised after every fit that placed the camera on the frame.
  Platform::Sink<> Fitted() { return _fitted; }

protected:
  void Start() override;
  void Update() override;

private:
  // The screen minus the interface's bars.
  ScreenArea FreeArea() const;

  float _targetFov = TargetFov;
  int _width = 0;
  int _height = 0;
  bool _refitNextFrame = false;
  bool _turned = false;
  ScreenArea _area;
  FrameSource _frameSource;
  Platform::Quaternion _designedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool _placed = false;
  std::vector<Platform::Vector3> _points;  // reused by every fit
  Platform::Event<> _fitted;
};

}  // namespace VelmoraUtils

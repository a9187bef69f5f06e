#pragma once
// Fits the main camera's field of view to the screen: the designed view of a 1080 x 1920 screen
// (60 degrees unless the level designs another angle), wider in proportion on narrower, taller
// screens, so the floor's whole width always shows. A screen wider than the design keeps the designed
// angle (narrowing it would cut off the floor's far and near rows). Set on the first frame, and
// again whenever the screen changes shape (a window resized by the player).
//
// With a frame (the points of everything the player taps and reads, given by the level), a screen
// narrower than the design is not widened further than that box needs: the floor fills a phone's
// width instead of showing the bare floor and walls beyond it, with the box kept below the top bar.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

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
  // The top bar's height in reference units (1080 x 1920): the frame stays below it.
  static constexpr float TopBarHeight = 230.0f;

  // Fills the points to keep in view (none: no frame); asked at each fit, once the level stands.
  using FrameSource = std::function<void(std::vector<Platform::Vector3>& points)>;
  void SetFrameSource(FrameSource source) { _frameSource = std::move(source); }

protected:
  void Start() override;
  void Update() override;

private:
  void Fit();
  // The narrowest angle from targetFov up to `widest` that shows every frame point.
  float FramedFov(float widest);
  // Slides the camera up or down its own up axis so the frame is centred below the top bar.
  void Centre(Platform::Camera& camera);
  // Where the top bar begins, in screen pixels from the bottom.
  float TopOfFloor() const;

  float _targetFov = TargetFov;
  int _width = 0;
  int _height = 0;
  FrameSource _frameSource;
  Platform::Vector3 _designedPosition{0.0f};
  bool _placed = false;
  std::vector<Platform::Vector3> _points;  // reused by every fit
};

}  // namespace VelmoraUtils

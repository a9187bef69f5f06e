#pragma once
// Keeps a label or icon facing the same way as the main camera.
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraView {

class LookToCamera : public Platform::Component {
public:
  LookToCamera() = default;
  explicit LookToCamera(bool updateEveryFrame) : _updateEveryFrame(updateEveryFrame) {}

protected:
  void Awake() override;
  void LateUpdate() override;

private:
  void Face();

  bool _updateEveryFrame = false;
  // What the last turn was made for: while the camera looks the same way and the panel's world
  // rotation is still the one it was given, the turn would change nothing and is skipped.
  bool _faced = false;
  Platform::Vector3 _facedCameraForward{0.0f};
  Platform::Quaternion _facedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The camera the engine world's panels face, found once.
  struct FacedCamera {
    Platform::Ref<Platform::Camera> camera;
  };
  static Platform::Ref<Platform::Camera>& Faced();
  Platform::Ref<Platform::Camera>* _camera = nullptr;  // Faced(), looked up once in Awake
};

}  // namespace VelmoraView

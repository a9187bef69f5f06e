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
  static Platform::Ref<Platform::Camera> _camera;
};

}  // namespace VelmoraView

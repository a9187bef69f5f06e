#include "view/LookToCamera.h"

#include "platform/scene/GameObject.h"

namespace VelmoraView {

Platform::Ref<Platform::Camera> LookToCamera::_camera;

void LookToCamera::Awake() {
  if (!_camera) _camera = Platform::Camera::main();
  Face();
}

void LookToCamera::LateUpdate() {
  if (_updateEveryFrame) Face();
}

void LookToCamera::Face() {
  Platform::Camera* camera = _camera.Get();
  if (!camera) return;
  transform().LookAt(transform().position() + camera->transform().forward(), Platform::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace VelmoraView

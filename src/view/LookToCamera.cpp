#include "view/LookToCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/EngineWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace VelmoraView {

Platform::Ref<Platform::Camera>& LookToCamera::Faced() { return Platform::InWorld<FacedCamera>().camera; }

void LookToCamera::Awake() {
  _camera = &Faced();
  if (!*_camera) *_camera = Platform::Camera::main();
  Face();
}

void LookToCamera::LateUpdate() {
  if (!_updateEveryFrame) return;
  // Turning serves mostly the picture: a frame that is not drawn leaves it for the next one that is,
  // unless the camera itself turned (what is tapped and measured on the floor follows the view).
  Platform::Camera* camera = _camera ? _camera->Get() : nullptr;
  if (Platform::RenderSystem::FramesAreDrawn() || (camera && camera->transform().forward() != _facedCameraForward)) Face();
}

void LookToCamera::Face() {
  Platform::Camera* camera = _camera ? _camera->Get() : nullptr;
  if (!camera) return;
  const Platform::Vector3 cameraForward = camera->transform().forward();
  if (_faced && cameraForward == _facedCameraForward && transform().rotation() == _facedRotation) return;
  // Facing the way the camera faces, world up as up (forward is +Z).
  transform().SetRotation(glm::quatLookAtLH(glm::normalize(cameraForward), Platform::Vector3(0.0f, 1.0f, 0.0f)));
  _faced = true;
  _facedCameraForward = cameraForward;
  _facedRotation = transform().rotation();
}

}  // namespace VelmoraView

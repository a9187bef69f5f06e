#include "levels/FloatingMark.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VelmoraLevels {

void FloatingMark::LateUpdate() {
  // The mark is decoration: a frame that is not drawn leaves it for the next one that is.
  if (Platform::RenderSystem::FramesAreDrawn()) Place();
}

void FloatingMark::Place() {
  Platform::Transform* figure = transform().parent();
  if (!figure) return;
  if (!_camera.IsLive()) _camera = Platform::Camera::main();
  Platform::Vector3 at = figure->position() + Platform::Vector3(0.0f, _rise, 0.0f);
  if (const Platform::Camera* camera = _camera.Get()) {
    at += camera->transform().up() * _lift + camera->transform().right() * _side;
  }
  transform().SetPosition(at);
}

}  // namespace VelmoraLevels

/*
 * Hands world-space canvases one camera reference, shared by all of them through the engine world.
 */
#include "tools/WorldCanvasInitializer.h"

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraUtils {

Platform::Ref<Platform::Camera>& WorldCanvasInitializer::Stored() { return Platform::InWorld<StoredCameraRef>().camera; }

Platform::Camera* WorldCanvasInitializer::StoredCamera() { return Stored().Get(); }

void WorldCanvasInitializer::Awake() {
  // Comes before the render mode is looked at, so a canvas of another mode also renews a lost
  // camera for later ones.
  if (!Stored().IsLive()) Stored() = Platform::Camera::main();
  _canvas = GetComponent<Platform::Canvas>();
  if (!_canvas) throw Platform::NullReferenceException("WorldCanvasInitializer needs a Canvas on its own object");
  if (_canvas->renderMode() == Platform::RenderMode::WorldSpace) _canvas->SetWorldCamera(Stored().Get());
}

}  // namespace VelmoraUtils

/*
 * Looks up the main camera only when the shared reference is no longer live, then assigns it to
 * the canvas on the same object if that renders in world space; other render modes are left
 * untouched.
 */
#include "tools/WorldCanvasInitializer.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraUtils {

void WorldCanvasInitializer::Awake() {
  if (!_camera.IsLive()) _camera = Platform::Camera::main();
  _canvas = GetComponent<Platform::Canvas>();
  if (!_canvas) throw Platform::NullReferenceException("WorldCanvasInitializer needs a Canvas on its own object");
  if (_canvas->renderMode() == Platform::RenderMode::WorldSpace) _canvas->SetWorldCamera(_camera.Get());
}

}  // namespace VelmoraUtils

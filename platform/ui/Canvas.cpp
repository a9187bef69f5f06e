#include "platform/ui/Canvas.h"

#include "platform/core/EngineWorld.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRegistry.h"

namespace Platform {

Camera* Canvas::worldCamera() const { return _worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

float Canvas::scaleFactor() const {
  if (_renderMode != RenderMode::ScreenSpaceOverlay) return 1.0f;
  return RectLayout::ScreenScale(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                                 _referenceResolution);
}

namespace {
// Changes whenever a canvas is made or freed.
struct CanvasRevision {
  std::uint64_t value = 0;
};
std::uint64_t& Revision() { return InWorld<CanvasRevision>().value; }
}  // namespace

Canvas::Canvas() { ++Revision(); }

bool Canvas::isRootCanvas() const {
  // The layout pass asks for every canvas every frame; the walk up the parents is kept. A canvas
  // above that was destroyed since stops counting at once (it is still in memory until the canvas
  // count changes, when it is freed).
  if (_rootCheckedAtHierarchy == Transform::hierarchyRevision() && _rootCheckedAtCanvases == Revision()) {
    if (!_canvasAbove) return true;
    if (!_canvasAbove->IsDestroyed()) return false;
  }
  _canvasAbove = nullptr;
  for (Transform* t = transform().parent(); t && !_canvasAbove; t = t->parent()) {
    _canvasAbove = t->gameObject().GetComponent<Canvas>();
  }
  _rootCheckedAtHierarchy = Transform::hierarchyRevision();
  _rootCheckedAtCanvases = Revision();
  return _canvasAbove == nullptr;
}

// Also here, for objects released without a disable step (engine shutdown).
Canvas::~Canvas() {
  ++Revision();
  UiRegistry::Remove(UiRegistry::canvases(), this);
}

void Canvas::OnEnable() { UiRegistry::Add(UiRegistry::canvases(), this); }

void Canvas::OnDisable() { UiRegistry::Remove(UiRegistry::canvases(), this); }

}  // namespace Platform

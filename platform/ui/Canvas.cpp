#include "platform/ui/Canvas.h"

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

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

// Also here, for objects released without a disable step (engine shutdown).
Canvas::~Canvas() { UiRegistry::Remove(UiRegistry::canvases(), this); }

void Canvas::OnEnable() { UiRegistry::Add(UiRegistry::canvases(), this); }

void Canvas::OnDisable() { UiRegistry::Remove(UiRegistry::canvases(), this); }

}  // namespace Platform

#include "levels/FloatingMark.h"

#include "levels/MarkLayout.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VelmoraLevels {

void FloatingMark::Awake() { Place(Platform::Camera::main()); }

void FloatingMark::OnEnable() { MarkLayout::Add(*this); }

void FloatingMark::OnDisable() { MarkLayout::Remove(*this); }

void FloatingMark::LateUpdate() {
  // The marks are decoration: a frame that is not drawn leaves them for the next one that is.
  if (Platform::RenderSystem::FramesAreDrawn()) MarkLayout::Run();
}

Platform::Transform* FloatingMark::Figure() const { return transform().parent(); }

Platform::Canvas* FloatingMark::MarkCanvas() const {
  // The canvas is added to the mark's object after the mark itself.
  if (!_canvas) _canvas = GetComponent<Platform::Canvas>();
  return _canvas;
}

void FloatingMark::Place(const Platform::Camera* camera) {
  Platform::Transform* figure = Figure();
  if (!figure) return;
  Platform::Vector3 at = figure->position() + Platform::Vector3(0.0f, _rise, 0.0f);
  if (camera) at += camera->transform().up() * _lift + camera->transform().right() * _side;
  transform().SetPosition(at);
}

void FloatingMark::Shift(Platform::Vector3 offset) { transform().SetPosition(transform().position() + offset); }

bool FloatingMark::Shows() const {
  const Platform::Canvas* canvas = MarkCanvas();
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  // A part shows when it is active and, for a filled image such as the patience ring, not empty.
  const Platform::Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    const Platform::GameObject& part = self.GetChild(i)->gameObject();
    if (!part.ActiveSelf()) continue;
    const auto* image = part.GetComponent<Platform::Image>();
    if (image && image->type() == Platform::Image::Type::Filled && image->fillAmount() <= 0.0f) continue;
    return true;
  }
  return false;
}

}  // namespace VelmoraLevels

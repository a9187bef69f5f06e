/*
 * Keeps a coin popup registered with the shared mark layout while it is enabled, and asks for the
 * layout pass late in each drawn frame. Shows and Part tell where the label would stand without
 * any lift, and Lift then moves the label.
 */
#include "levels/PopupMark.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VelmoraLevels {

void PopupMark::OnEnable() { MarkLayout::AddPopup(*this); }

void PopupMark::OnDisable() { MarkLayout::RemovePopup(*this); }

void PopupMark::LateUpdate() {
  // A popup over a floor without guests' marks is still laid out (above the signs).
  if (Platform::RenderSystem::FramesAreDrawn()) MarkLayout::Run();
}

bool PopupMark::Shows() const {
  const Platform::Text* label = _pay ? _pay->Label() : nullptr;
  const auto* canvas = GetComponent<Platform::Canvas>();
  // Hidden between popups by a scale of nothing.
  return label && canvas && canvas->isActiveAndEnabled() && transform().localScale().x > 0.0f && !label->text().empty();
}

// Built from the canvas's own box plus the row offset, not from the label's current position, so a
// lift from an earlier frame never feeds into the next measurement. Row 2 adds twice RowHeight.
bool PopupMark::Part(const Platform::Camera& camera, MarkLayout::ScreenRect& rect) const {
  const auto* box = GetComponent<Platform::RectTransform>();
  if (!box || !_pay) return false;
  Platform::Rect label = MarkLayout::OwnBox(*box);
  label.y += VelmoraView::PayEffect::RowHeight * static_cast<float>(_pay->Row());
  return MarkLayout::Project(transform(), label, camera, rect);
}

void PopupMark::Lift(float canvasUnits) {
  Platform::Text* label = _pay ? _pay->Label() : nullptr;
  Platform::RectTransform* rect = label ? label->rectTransform() : nullptr;
  if (!rect) return;
  // An absolute position, so repeated calls do not add up.
  const Platform::Vector2 at(0.0f, VelmoraView::PayEffect::RowHeight * static_cast<float>(_pay->Row()) + canvasUnits);
  if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
}

}  // namespace VelmoraLevels

/*
 * Decides whether a button can be used, raises the matching click event and tints its graphic.
 * Being enabled also puts it in UiRegistry's button list, and disabling or destroying it takes it
 * out.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRegistry.h"

namespace Platform {

bool Button::IsInteractable() const {
  if (!_interactable) return false;
  // Starts at the button's own object and climbs to the root; one enabled, non-interactable group
  // is enough to block, while disabled groups are ignored.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return true;
}

Graphic* Button::targetGraphic() const {
  if (Graphic* set = _targetGraphic.Get()) return set;
  return GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

void Button::ApplyTint() {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->SetTint(_disabledColor);
  } else if (_pressed) {
    graphic->SetTint(_pressedColor);
  } else {
    graphic->SetTint(_normalColor);
  }
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  _onClick.Invoke();
}

// The mirror of Press: for an active button exactly one of the two raises its event.
void Button::Refuse() {
  if (!isActiveAndEnabled() || IsInteractable()) return;
  _onRefusedClick.Invoke();
}

// Also here, for objects released without a disable step (engine shutdown).
Button::~Button() { UiRegistry::Remove(UiRegistry::buttons(), this); }

void Button::OnEnable() {
  UiRegistry::Add(UiRegistry::buttons(), this);
  ApplyTint();
}

void Button::OnDisable() {
  UiRegistry::Remove(UiRegistry::buttons(), this);
  // Cleared so that the next OnEnable does not tint the button as pressed.
  _pressed = false;
  if (Graphic* graphic = targetGraphic()) graphic->SetTint(Color(1.0f));
}

}  // namespace Platform

/*
 * Forwards clicks on its own object's button, added if absent, to the close button. The connection
 * lasts only while the component is enabled.
 */
#include "platform/ui/TapOutside.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void TapOutside::Awake() {
  Button* veil = GetComponent<Button>();
  if (!veil) veil = gameObject().AddComponent<Button>();
  veil->SetPressedColor(Color(1.0f));
  veil->SetDisabledColor(Color(1.0f));
  _veil = veil;
}

void TapOutside::OnEnable() {
  if (!_veil) return;
  _click = _veil->onClick().Connect([this] {
    // The reference is resolved at click time, so an empty one is ignored.
    if (Button* close = _close.Get()) close->Press();
  });
}

void TapOutside::OnDisable() { _click.Reset(); }

}  // namespace Platform

/*
 * Keeps the focus in one shared reference, so giving it to a field first takes it from the
 * previous one. The text lives in the label, which typing reads, edits and writes back; without a
 * label, edits are dropped and reads give an empty string.
 */
#include "platform/ui/InputField.h"

#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

struct Focus {
  Ref<InputField> field;
};

Ref<InputField>& FocusedField() { return InWorld<Focus>().field; }

}  // namespace

const std::string& InputField::text() const {
  static const std::string empty;
  return _textComponent ? _textComponent->text() : empty;
}

void InputField::SetText(std::string text) {
  if (_textComponent) _textComponent->SetText(std::move(text));
}

void InputField::Focus() {
  // Refocusing the holder changes nothing, and an inactive or disabled field is refused, since
  // focus is given up in OnDisable.
  if (isFocused() || !isActiveAndEnabled()) return;
  UnfocusAll();
  FocusedField() = this;
  ShowFocus(true);
}

void InputField::Unfocus() {
  if (!isFocused()) return;
  FocusedField() = nullptr;
  ShowFocus(false);
}

void InputField::Type(std::string_view typed) {
  if (typed.empty() || !_textComponent) return;
  std::string text = _textComponent->text();
  // Characters apply in order: "ab" with '\b' then 'c' typed becomes "ac". Erasing from an empty
  // text does nothing.
  for (const char c : typed) {
    if (c == '\b') {
      if (!text.empty()) text.pop_back();
    } else {
      text.push_back(c);
    }
  }
  _textComponent->SetText(std::move(text));
}

InputField* InputField::Focused() { return FocusedField().Get(); }

void InputField::UnfocusAll() {
  if (InputField* focused = Focused()) focused->Unfocus();
  FocusedField() = nullptr;
}

void InputField::OnDisable() { Unfocus(); }

void InputField::ShowFocus(bool focused) {
  if (Graphic* graphic = gameObject().GetComponent<Graphic>()) graphic->SetColor(focused ? _focusedColor : _normalColor);
}

}  // namespace Platform

#pragma once
// InputField: a text field. A tap on it (on its own graphic or anything inside it) gives it the focus,
// one field at a time; a tap anywhere else, or its object going inactive, takes the focus away. While
// it has focus the interface hands it the frame's typed text (Input::typedText) as typed, capitals and
// all, '\b' taking the last character away, and key presses are for nobody else: whoever reads a key
// as a command (M for the sound) asks Focused() first. Its text is the Text label it writes into. The
// graphic on its own object shows the focus: tinted with focusedColor while focused, else normalColor.
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Platform {

class InputField : public Component {
public:
  InputField() = default;
  explicit InputField(Text* textComponent) : _textComponent(textComponent) {}

  Text* textComponent() const { return _textComponent.Get(); }
  // The label's text; empty without a label.
  const std::string& text() const;
  void SetText(std::string text);

  bool isFocused() const { return Focused() == this; }
  void Focus();
  void Unfocus();
  // Typed characters into the text: printable ones are appended, '\b' erases the last.
  void Type(std::string_view typed);

  Color normalColor() const { return _normalColor; }
  void SetNormalColor(Color c) { _normalColor = c; }
  Color focusedColor() const { return _focusedColor; }
  void SetFocusedColor(Color c) { _focusedColor = c; }

  // The field that has the focus, or none.
  static InputField* Focused();
  static void UnfocusAll();

protected:
  void OnDisable() override;

private:
  void ShowFocus(bool focused);

  Ref<Text> _textComponent;
  Color _normalColor{1.0f};
  Color _focusedColor{1.0f, 0.95f, 0.75f, 1.0f};
};

}  // namespace Platform

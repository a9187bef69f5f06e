/*
 * Builds the developer panel from code and wires its button so that a refused amount ends as a
 * message instead of an exception. A press reaches SafeAddButton, which calls TestCanvas, and that
 * hands the field's text to the wallet. What is thrown on the way comes back to SafeAddButton,
 * which logs it and writes it into the same field.
 */
#include "tools/TestCanvasPanel.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace VelmoraUtils {

namespace {

// The canvas passes bad text on to its caller; on the developer's panel it is shown instead.
class SafeAddButton : public Platform::Component {
public:
  SafeAddButton(TestCanvas* canvas, Platform::Button* button, Platform::InputField* field)
      : _canvas(canvas), _button(button), _field(field) {}

protected:
  void OnEnable() override {
    if (_button) _click = _button->onClick().Connect([this] { OnClick(); });
  }
  void OnDisable() override { _click.Reset(); }

private:
  void OnClick() {
    try {
      _canvas->OnAddButtonClick();
    } catch (const std::exception& error) {
      // Logged before SetText, because the message replaces the rejected text in the field and the
      // log line needs both.
      Platform::Log::Warning("The test canvas cannot add \"" + (_field ? _field->text() : std::string()) + "\": " + error.what());
      if (_field) _field->SetText(error.what());
    }
  }

  Platform::Ref<TestCanvas> _canvas;
  Platform::Ref<Platform::Button> _button;
  Platform::Ref<Platform::InputField> _field;
  Platform::Connection _click;
};

}  // namespace

// Goes from the outside in, since each element needs its parent's transform: canvas, strip, then
// field and button. The wallet is passed on by address, not copied, so amounts land in the
// caller's own.
TestCanvas& TestCanvasPanel::Build(VelmoraCurrency::CurrencyPresenter& wallet) {
  using Platform::Vector2;
  Platform::Canvas* canvas = Platform::UiObjects::CreateScreenCanvas(Name, 50);
  Platform::GameObject& root = canvas->gameObject();

  Platform::Image* strip = Platform::UiObjects::CreateImage("Strip", canvas->transform(), Vector2(720.0f, 120.0f),
                                                           Platform::Color(0.1f, 0.1f, 0.14f, 0.85f));
  strip->SetRaycastTarget(false);
  auto* stripRect = strip->gameObject().GetComponent<Platform::RectTransform>();
  // Both anchors sit on the parent's top centre, so the strip keeps its own size and hangs from
  // the top edge; the negative y then moves it 300 units down.
  stripRect->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
  stripRect->SetAnchoredPosition(Vector2(0.0f, -300.0f));

  const Platform::Color fieldColor(0.22f, 0.22f, 0.28f, 1.0f);
  Platform::Image* box = Platform::UiObjects::CreateImage("Amount", strip->transform(), Vector2(440.0f, 100.0f), fieldColor);
  // Offsets are chosen for the widths: placed by their centres, the field spans -350 to 90 and the
  // button 130 to 350, inside the strip's -360 to 360.
  box->gameObject().GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Vector2(-130.0f, 0.0f));
  Platform::Text* label = Platform::UiObjects::CreateText("Text", box->transform(), Vector2(420.0f, 100.0f), StartAmount);
  label->SetFontSize(52.0f);
  auto* field = box->gameObject().AddComponent<Platform::InputField>(label);
  // The same colour as the image was created with, so the box looks alike before and after it has
  // had the focus.
  field->SetNormalColor(fieldColor);
  field->SetFocusedColor(Platform::Color(0.33f, 0.38f, 0.55f, 1.0f));

  Platform::Button* add = Platform::UiObjects::CreateButton("Add", strip->transform(), Vector2(220.0f, 96.0f));
  add->gameObject().GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Vector2(240.0f, 0.0f));
  if (auto* look = add->gameObject().GetComponent<Platform::Image>()) look->SetColor(Platform::Color(0.3f, 0.75f, 0.35f, 1.0f));
  Platform::UiObjects::CreateText("Caption", add->transform(), Vector2(200.0f, 90.0f), "Add")->SetFontSize(48.0f);

  // The panel's own press handler; TestCanvas's listener stays off, so one press adds once.
  auto* testCanvas = root.AddComponent<TestCanvas>(&wallet, field, nullptr);
  root.AddComponent<SafeAddButton>(testCanvas, add, field);
  return *testCanvas;
}

}  // namespace VelmoraUtils

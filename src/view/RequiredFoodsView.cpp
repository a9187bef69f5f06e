/*
 * Fills a bubble with either an icon or a number, the two Init overloads each hiding what the
 * other shows. Visibility of the whole bubble is separate and goes through the canvas found in
 * Awake.
 */
#include "view/RequiredFoodsView.h"

#include <string>

#include "platform/scene/GameObject.h"

namespace VelmoraView {

RequiredFoodsView::RequiredFoodsView(Settings settings)
    : _dialog(settings.dialog), _icon(settings.icon), _timer(settings.timer), _valueText(settings.valueText) {}

void RequiredFoodsView::Awake() { _selfCanvas = GetComponent<Platform::Canvas>(); }

void RequiredFoodsView::Init(const std::string& icon) {
  if (_icon) {
    _icon->SetSprite(icon);
    _icon->gameObject().SetActive(true);
  }
  if (_valueText) _valueText->gameObject().SetActive(false);
}

void RequiredFoodsView::Init(int foodCount) {
  if (_valueText) {
    _valueText->SetText(std::to_string(foodCount));
    _valueText->gameObject().SetActive(true);
  }
  if (_icon) _icon->gameObject().SetActive(false);
}

void RequiredFoodsView::UpdateFoodCount(int value) {
  // Changes only the text; the number becomes visible through the Init that takes a count.
  if (_valueText) _valueText->SetText(std::to_string(value));
}

void RequiredFoodsView::UpdateTimer(float normalizedValue) {
  if (!_timer) return;
  _timer->SetFillAmount(normalizedValue);
  // A full value of 1 hides the timer, while 0.99 or 0 shows it.
  const bool shown = normalizedValue < 1.0f;
  if (_timer->gameObject().ActiveSelf() != shown) _timer->gameObject().SetActive(shown);
}

void RequiredFoodsView::Show() {
  if (_selfCanvas) _selfCanvas->SetEnabled(true);
  SetupDialogIcon();
}

void RequiredFoodsView::Hide() {
  if (_selfCanvas) _selfCanvas->SetEnabled(false);
}

bool RequiredFoodsView::IsShown() const { return _selfCanvas && _selfCanvas->enabled(); }

void RequiredFoodsView::SetupDialogIcon() {
  // World x of exactly 0 counts as the left half.
  if (transform().position().x > 0.0f || !_dialog) return;
  const Platform::Vector3 own = transform().localScale();
  // Taken from this object's scale, not the dialog's own, so repeated calls do not flip it back.
  _dialog->transform().SetLocalScale(Platform::Vector3(-own.x, own.y, own.z));
}

}  // namespace VelmoraView

/*
 * Maps one number to the fill, the colour and the background's visibility, keeping no state
 * between calls.
 */
#include "view/TimeoutView.h"

#include "platform/scene/GameObject.h"

namespace VelmoraView {

TimeoutView::TimeoutView(Platform::Image* background, Platform::Image* timeout)
    : _background(background), _timeout(timeout) {}

void TimeoutView::SetTimeout(float normalizedValue) {
  if (_background) _background->gameObject().SetActive(normalizedValue > 0.0f);
  if (!_timeout) return;
  _timeout->SetFillAmount(normalizedValue);
  const Platform::Color green(0.0f, 1.0f, 0.0f, 1.0f);
  const Platform::Color red(1.0f, 0.0f, 0.0f, 1.0f);
  // Linear blend: 0 is green, 1 is red, and 0.25 gives red 0.25, green 0.75.
  _timeout->SetColor(green + (red - green) * normalizedValue);
}

}  // namespace VelmoraView

/*
 * Shows a balance on a label and plays tweens on it. Both methods complete the running tweens
 * before starting new ones, so quick repeated calls do not pile up punches.
 */
#include "currency/CurrencyView.h"

#include "currency/BigIntegerExtention.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace VelmoraCurrency {

using Platform::Tween;
using Platform::Vector3;

void CurrencyView::Render(const Platform::BigInteger& value) {
  Tween::Complete(transform(), false);
  Tween::PunchScale(transform(), Vector3(RenderPunch), PunchDuration, 10, 1.0f);
  if (_currencyText) _currencyText->SetText(Utils::BigIntegerExtention::FormatWithSuffix(value));
}

void CurrencyView::NoMoneyPunch() {
  Tween::Complete(transform(), false);
  Tween::PunchScale(transform(), Vector3(NoMoneyPunchSize), PunchDuration, 10, 1.0f);
  Platform::Text* label = _currencyText.Get();
  if (!label) return;
  Tween::Complete(*label, false);
  // The fade to white starts when the red one completes, so a full flash takes 0.1 + 0.1 seconds.
  Tween::Color(*label, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), FlashDuration).OnComplete([label]() {
    Tween::Color(*label, Platform::Color(1.0f, 1.0f, 1.0f, 1.0f), FlashDuration);
  });
}

}  // namespace VelmoraCurrency

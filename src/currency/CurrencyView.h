#pragma once
// Shows the wallet's balance in the suffix form with a short scale punch, and flashes it red when the
// player cannot afford something.
#include "platform/core/BigInteger.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include "platform/ui/Text.h"

namespace VelmoraCurrency {

class CurrencyView : public Platform::Component {
public:
  static constexpr float RenderPunch = 0.1f;
  static constexpr float NoMoneyPunchSize = 0.2f;
  static constexpr float PunchDuration = 0.2f;
  static constexpr float FlashDuration = 0.1f;

  CurrencyView() = default;
  explicit CurrencyView(Platform::Text* currencyText) : _currencyText(currencyText) {}

  void Render(const Platform::BigInteger& value);
  void NoMoneyPunch();

  const Platform::Text* Label() const { return _currencyText.Get(); }

private:
  Platform::Ref<Platform::Text> _currencyText;
};

}  // namespace VelmoraCurrency

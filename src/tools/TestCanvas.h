#pragma once
// A developer panel: a text field and a button that adds the typed amount (suffix form) to the wallet.
// The field takes what is typed while it has the focus, capitals kept (1M is a million, 1m something
// far larger). The game shows it only when started with --test-canvas (TestCanvasPanel builds it).
#include "currency/CurrencyPresenter.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace VelmoraUtils {

class TestCanvas : public Platform::Component {
public:
  TestCanvas() = default;
  TestCanvas(VelmoraCurrency::CurrencyPresenter* softCurrency, Platform::InputField* input, Platform::Button* addButton)
      : _softCurrency(softCurrency), _input(input), _addButton(addButton) {}

  // The parse and wallet errors reach the caller unchanged.
  void OnAddButtonClick();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _softCurrency;
  Platform::Ref<Platform::InputField> _input;
  Platform::Ref<Platform::Button> _addButton;
  Platform::Connection _click;
};

}  // namespace VelmoraUtils

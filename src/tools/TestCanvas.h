#pragma once
// A developer panel: a text field and a button that adds the typed amount (suffix form) to the wallet.
// The field is the text label the input writes into: Type adds a character to it ('\b' takes the last
// one away). The game shows it only when started with --test-canvas (TestCanvasPanel builds it).
#include "currency/CurrencyPresenter.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VelmoraUtils {

class TestCanvas : public Platform::Component {
public:
  TestCanvas() = default;
  TestCanvas(VelmoraCurrency::CurrencyPresenter* softCurrency, Platform::Text* input, Platform::Button* addButton)
      : _softCurrency(softCurrency), _input(input), _addButton(addButton) {}

  // The parse and wallet errors reach the caller unchanged.
  void OnAddButtonClick();
  void Type(char c);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _softCurrency;
  Platform::Ref<Platform::Text> _input;
  Platform::Ref<Platform::Button> _addButton;
  Platform::Connection _click;
};

}  // namespace VelmoraUtils

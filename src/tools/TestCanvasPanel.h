#pragma once
// The test canvas as the game shows it (with --test-canvas): a strip under the coin counter with the
// amount field, prefilled with "1k", and an "Add" button, adding to the open level's wallet. A tap on
// the field gives it the focus (it lightens) and the keyboard types into it; a tap elsewhere ends
// that. A typed amount that is not one (or that the wallet refuses) is shown in the field as the
// error's message, and logged with the text, and adds nothing; the game goes on.
#include "currency/CurrencyPresenter.h"
#include "tools/TestCanvas.h"

namespace VelmoraUtils {

class TestCanvasPanel {
public:
  static constexpr const char* Name = "Test Canvas";
  static constexpr const char* StartAmount = "1k";

  static TestCanvas& Build(VelmoraCurrency::CurrencyPresenter& wallet);
};

}  // namespace VelmoraUtils

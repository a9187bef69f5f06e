#pragma once
// The wallet's balance in the key-value store, under the wallet's key. Saving does not flush.
#include <string>
#include <string_view>

#include "currency/ICurrencySaveLoadHandler.h"

namespace VelmoraCurrency {

class PrefsSaveLoad : public ICurrencySaveLoadHandler {
public:
  // More digits than any balance the game can reach: such a text is damage, not money.
  static constexpr std::size_t MaxBalanceDigits = 1000;

  void Save(const std::string& saveID, const std::string& value) override;
  // "0" when the key is absent. A stored text that is not a balance (plain decimal digits, at most
  // MaxBalanceDigits) is moved aside by StoreQuarantine and answers "0", the starting state.
  std::string Load(const std::string& saveID) override;

  // Plain decimal digits without sign or spaces, 1 to MaxBalanceDigits of them.
  static bool IsBalanceText(std::string_view text);
};

}  // namespace VelmoraCurrency

#pragma once
// The wallet's balance in the key-value store, under the wallet's key. A save is committed at the
// frame's end (the flush rule in platform/runtime/StoreSystem.h).
#include <string>
#include <string_view>

#include "currency/ICurrencySaveLoadHandler.h"

namespace VelmoraCurrency {

class WalletStore : public ICurrencySaveLoadHandler {
public:
  void Save(const std::string& saveID, const std::string& value) override;
  // "0" when the key is absent. A stored text that is not a balance (plain decimal digits, as many
  // as Save wrote) is moved aside by StoreQuarantine and answers "0", the starting state.
  std::string Load(const std::string& saveID) override;

  // Plain decimal digits without sign or spaces, at least one and of any length: every balance the
  // wallet saves reads back.
  static bool IsBalanceText(std::string_view text);
};

}  // namespace VelmoraCurrency

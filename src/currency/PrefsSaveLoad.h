#pragma once
// The wallet's balance in the key-value store, under the wallet's key. Saving does not flush.
#include <string>

#include "currency/ICurrencySaveLoadHandler.h"

namespace VelmoraCurrency {

class PrefsSaveLoad : public ICurrencySaveLoadHandler {
public:
  void Save(const std::string& saveID, const std::string& value) override;
  // "0" when the key is absent.
  std::string Load(const std::string& saveID) override;
};

}  // namespace VelmoraCurrency

#pragma once
// Prices of a chef's recipes: unlocking one, and reaching each of its cost levels.
#include <string>
#include <vector>
#include "platform/core/BigInteger.h"

namespace VelmoraPresenter {

class IRecipesPriceProvider {
public:
  virtual ~IRecipesPriceProvider() = default;
  virtual Platform::BigInteger GetUnlockPrice(const std::string& itemID) const = 0;
  // Entry i is the price of reaching cost level i (entry 0 is the unlock price). A read-only list kept
  // by the provider: the upgrade screen asks for it after every coin.
  virtual const std::vector<Platform::BigInteger>& GetUpgradePrices(const std::string& itemID) const = 0;
};

}  // namespace VelmoraPresenter

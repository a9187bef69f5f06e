#pragma once
// Where a buy zone's remaining price is kept.
#include <string>

#include "platform/core/BigInteger.h"

namespace VelmoraBuyZone {

class IBuyZoneSaveLoadHandler {
public:
  virtual ~IBuyZoneSaveLoadHandler() = default;
  virtual void Save(const std::string& id, const Platform::BigInteger& cost) = 0;
  // The stored price, or defaultCost when nothing is stored.
  virtual Platform::BigInteger Load(const std::string& id, const Platform::BigInteger& defaultCost) = 0;
};

}  // namespace VelmoraBuyZone

#pragma once
// A buy zone's remaining price in the key-value store, as decimal text under the zone's GUID.
// Saving does not flush.
#include <string>

#include "buyzone/IBuyZoneSaveLoadHandler.h"

namespace VelmoraBuyZone {

class PrefsSaveLoad : public IBuyZoneSaveLoadHandler {
public:
  void Save(const std::string& id, const Platform::BigInteger& cost) override;
  // FormatException when the stored text is not a decimal integer.
  Platform::BigInteger Load(const std::string& id, const Platform::BigInteger& defaultCost) override;
};

}  // namespace VelmoraBuyZone

#pragma once
// A buy zone's remaining price in the key-value store, as decimal text under the zone's GUID.
// A save is committed at the frame's end (the flush rule in platform/runtime/StoreSystem.h).
#include <string>

#include "buyzone/IBuyZoneSaveLoadHandler.h"

namespace VelmoraBuyZone {

class ZoneStore : public IBuyZoneSaveLoadHandler {
public:
  void Save(const std::string& id, const Platform::BigInteger& cost) override;
  // The stored price, or defaultCost when the key is absent. A stored text that is not a price
  // (plain decimal digits, no sign, as long as a wallet balance at most) is moved aside by
  // StoreQuarantine and answers defaultCost: the zone starts locked at its designer price.
  Platform::BigInteger Load(const std::string& id, const Platform::BigInteger& defaultCost) override;
};

}  // namespace VelmoraBuyZone

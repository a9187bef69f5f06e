/*
 * Converts prices to decimal text and back for the key-value store.
 */
#include "buyzone/PrefsSaveLoad.h"

#include "platform/store/Prefs.h"

namespace VelmoraBuyZone {

void PrefsSaveLoad::Save(const std::string& id, const Platform::BigInteger& cost) {
  Platform::Prefs::SetString(id, cost.ToString());
}

Platform::BigInteger PrefsSaveLoad::Load(const std::string& id, const Platform::BigInteger& defaultCost) {
  // The default is turned into text as well, so an absent key passes through the same Parse.
  return Platform::BigInteger::Parse(Platform::Prefs::GetString(id, defaultCost.ToString()));
}

}  // namespace VelmoraBuyZone

#include "buyzone/ZoneStore.h"

#include "currency/WalletStore.h"
#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraBuyZone {

void ZoneStore::Save(const std::string& id, const Platform::BigInteger& cost) {
  Platform::Prefs::SetString(id, cost.ToString());
}

Platform::BigInteger ZoneStore::Load(const std::string& id, const Platform::BigInteger& defaultCost) {
  const std::optional<std::string> text = VelmoraPresenter::StoreQuarantine::StoredText(id);
  if (!text) return defaultCost;
  // A price is written the way a balance is: the same check, so a negative price (which no purchase
  // could ever pay) never reaches the zone.
  if (VelmoraCurrency::WalletStore::IsBalanceText(*text)) return Platform::BigInteger::Parse(*text);
  VelmoraPresenter::StoreQuarantine::Quarantine(id, *text, "not a price in decimal digits");
  return defaultCost;
}

}  // namespace VelmoraBuyZone

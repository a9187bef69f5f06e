/*
 * Keeps the balance as text in the preference store and checks it on the way back: Load returns
 * stored text only after IsBalanceText accepts it.
 */
#include "currency/WalletStore.h"

#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraCurrency {

void WalletStore::Save(const std::string& saveID, const std::string& value) { Platform::Prefs::SetString(saveID, value); }

std::string WalletStore::Load(const std::string& saveID) {
  const std::optional<std::string> text = VelmoraPresenter::StoreQuarantine::StoredText(saveID);
  if (!text) return "0";
  if (IsBalanceText(*text)) return *text;
  VelmoraPresenter::StoreQuarantine::Quarantine(saveID, *text, "not a balance in decimal digits");
  return "0";
}

bool WalletStore::IsBalanceText(std::string_view text) {
  // The loop below finds no wrong character in an empty text and would accept it.
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace VelmoraCurrency

#include "presenter/PrefsSaveLoad.h"

#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraPresenter {

void PrefsSaveLoad::Save(const std::string& guid, const std::string& json) {
  Platform::Prefs::SetString(guid, json);
  // A write that fails keeps the record pending; the store system tells the player and retries.
  Platform::Prefs::TrySave();
}

std::string PrefsSaveLoad::Load(const std::string& guid) { return StoreQuarantine::StoredText(guid).value_or(""); }

bool PrefsSaveLoad::DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) {
  StoreQuarantine::Quarantine(guid, text, reason);
  return true;
}

}  // namespace VelmoraPresenter

/*
 * Carries model records to and from the platform's key-value store, with reads and discards going
 * through StoreQuarantine.
 */
#include "presenter/RecordStore.h"

#include "platform/runtime/StoreSystem.h"
#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraPresenter {

void RecordStore::Save(const std::string& guid, const std::string& json) {
  Platform::Prefs::SetString(guid, json);
  // Comes after SetString so that the flush includes the new text.
  Platform::FlushNow();
}

std::string RecordStore::Load(const std::string& guid) { return StoreQuarantine::StoredText(guid).value_or(""); }

void RecordStore::DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) {
  StoreQuarantine::Quarantine(guid, text, reason);
}

}  // namespace VelmoraPresenter

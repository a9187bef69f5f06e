/*
 * Passes the balance text unchanged to and from the preference store, with "0" as the answer for
 * an absent key.
 */
#include "currency/PrefsSaveLoad.h"

#include "platform/store/Prefs.h"

namespace VelmoraCurrency {

void PrefsSaveLoad::Save(const std::string& saveID, const std::string& value) { Platform::Prefs::SetString(saveID, value); }

std::string PrefsSaveLoad::Load(const std::string& saveID) { return Platform::Prefs::GetString(saveID, "0"); }

}  // namespace VelmoraCurrency

#include "presenter/PrefsSaveLoad.h"

#include "platform/store/Prefs.h"

namespace VelmoraPresenter {

void PrefsSaveLoad::Save(const std::string& guid, const std::string& json) {
  Platform::Prefs::SetString(guid, json);
  Platform::Prefs::Save();
}

std::string PrefsSaveLoad::Load(const std::string& guid) { return Platform::Prefs::GetString(guid, ""); }

}  // namespace VelmoraPresenter

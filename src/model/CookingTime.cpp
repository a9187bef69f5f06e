#include "model/CookingTime.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

CookingTime::CookingTime(const std::string& guid, std::shared_ptr<ISaveLoadHandler> saveLoadHandler,
                         std::vector<float> times)
    : _saveLoadHandler(std::move(saveLoadHandler)) {
  if (times.empty()) throw Platform::InvalidOperationException("times must not be empty");
  if (!_saveLoadHandler) throw Platform::NullReferenceException();
  _time = std::make_shared<UpgradableValue<float>>(guid, std::move(times));
  _time->Load(*_saveLoadHandler);
}

void CookingTime::Upgrade() {
  _time->Upgrade();
  _time->Save(*_saveLoadHandler);
}

}  // namespace VelmoraModel

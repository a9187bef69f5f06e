/*
 * Wraps a levelled table of seconds that is checked by TableFault, loaded on construction and
 * saved after each upgrade.
 */
#include "model/CookingTime.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"

namespace VelmoraModel {

CookingTime::CookingTime(const std::string& guid, std::shared_ptr<ISaveLoadHandler> saveLoadHandler,
                         std::vector<float> times)
    : _saveLoadHandler(std::move(saveLoadHandler)) {
  if (times.empty()) throw Platform::InvalidOperationException("times must not be empty");
  if (!_saveLoadHandler) throw Platform::NullReferenceException();
  _time = std::make_shared<UpgradableValue<float>>(guid, std::move(times));
  // Set before Load so that the rule already applies to the stored record.
  _time->SetTableRule(&CookingTime::TableFault);
  _time->Load(*_saveLoadHandler);
}

std::string CookingTime::TableFault(const std::vector<float>& seconds) {
  if (seconds.empty()) return "no cooking times in the table";
  for (std::size_t level = 0; level < seconds.size(); ++level) {
    // Written as a test for the good range, so NaN fails it and is reported. For {5, 0.05} the
    // fault names level 1.
    if (seconds[level] >= MinSeconds && seconds[level] <= MaxSeconds) continue;
    return "a cooking time of " + Platform::ShortestText(seconds[level]) + " s at level " +
           std::to_string(level) + ", expected 0.1 to 3600 s";
  }
  return {};
}

void CookingTime::Upgrade() {
  _time->Upgrade();
  _time->Save(*_saveLoadHandler);
}

}  // namespace VelmoraModel

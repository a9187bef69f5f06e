#pragma once
// A chef's cooking duration in seconds per level, saved as a level record under its GUID.
#include <memory>
#include <string>
#include <vector>

#include "model/ISaveLoadHandler.h"
#include "model/IUpgradableValue.h"
#include "model/UpgradableValue.h"

namespace VelmoraModel {

class CookingTime {
public:
  // An empty table is "times must not be empty"; the stored record is loaded at once.
  CookingTime(const std::string& guid, std::shared_ptr<ISaveLoadHandler> saveLoadHandler, std::vector<float> times);

  // The read-only view, shared with the chef that cooks by it.
  std::shared_ptr<IUpgradableValue<float>> Time() const { return _time; }

  // One level up, then saved.
  void Upgrade();

private:
  std::shared_ptr<UpgradableValue<float>> _time;
  std::shared_ptr<ISaveLoadHandler> _saveLoadHandler;
};

}  // namespace VelmoraModel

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
  // The sensible range of one cooking time, for the level file and for a stored record alike: a
  // record outside it (0 s, 1e30 s) would stop the kitchen, so it is refused as damaged.
  static constexpr float MinSeconds = 0.1f;
  static constexpr float MaxSeconds = 3600.0f;

  // Why a table of cooking times is not playable ("" when it is): empty, or a time outside the range.
  static std::string TableFault(const std::vector<float>& seconds);

  // An empty table is "times must not be empty"; the stored record is loaded at once, and one whose
  // table breaks TableFault is the handler's to discard.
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

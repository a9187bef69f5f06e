/*
 * Builds the cooking time model from the upgrade table and passes reads and upgrades on to it.
 * EnsureModel must run before Time or Upgrade, which throw without a model; GetPrice needs only
 * the table.
 */
#include "presenter/CookingTimePresenter.h"

#include "platform/core/Exceptions.h"
#include "presenter/RecordStore.h"

namespace VelmoraPresenter {

CookingTimePresenter::CookingTimePresenter(std::string guid, std::vector<PriceData<float>> upgrades)
    : GUIDComponent(std::move(guid)), _upgrades(std::move(upgrades)) {}

void CookingTimePresenter::Awake() { EnsureModel(); }

void CookingTimePresenter::EnsureModel() {
  // Later calls stop here, so Awake does not replace a model that an earlier EnsureModel built.
  if (_cookingTime) return;
  std::vector<float> times;
  times.reserve(_upgrades.size());
  for (const auto& level : _upgrades) times.push_back(level.Value());
  _cookingTime = std::make_unique<VelmoraModel::CookingTime>(GUID(), std::make_shared<RecordStore>(), std::move(times));
}

VelmoraModel::CookingTime& CookingTimePresenter::Model() const {
  if (!_cookingTime) throw Platform::NullReferenceException("The cooking time " + GUID() + " has not been created");
  return *_cookingTime;
}

std::shared_ptr<VelmoraModel::IUpgradableValue<float>> CookingTimePresenter::Time() const { return Model().Time(); }

void CookingTimePresenter::Upgrade() { Model().Upgrade(); }

Platform::BigInteger CookingTimePresenter::GetPrice(int level) const {
  // With three upgrades, levels 0 to 2 pass while -1 and 3 throw. The sign is tested before the
  // cast below, which would turn -1 into a huge index.
  if (level < 0 || level >= static_cast<int>(_upgrades.size())) {
    throw Platform::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  return _upgrades[static_cast<std::size_t>(level)].Price();
}

}  // namespace VelmoraPresenter

/*
 * Offers a group of chair zones to the guest factory settings once, when a chair of the group is
 * unlocked. The unlock event brings the GUID of the chair's zone, which is matched against the
 * group's zones.
 */
#include "presenter/ChairGroup.h"

#include <utility>

#include "presenter/ChairPresenterList.h"
#include "presenter/GuestFactorySettings.h"

namespace VelmoraPresenter {

ChairGroup::ChairGroup(Settings settings)
    : _chairs(settings.chairs), _factorySettings(settings.factorySettings), _groupIcon(std::move(settings.groupIcon)) {
  for (GUIDUtils::GUIDComponent* zone : settings.chairBuyZones) _chairBuyZones.emplace_back(zone);
}

void ChairGroup::OnEnable() {
  if (!_chairs) return;
  _unlocked = _chairs->Unlocked().Connect(
      [this](ChairPresenter& chair, const std::string& guid) { OnChairUnlocked(chair, guid); });
}

void ChairGroup::OnDisable() { _unlocked.Reset(); }

void ChairGroup::OnChairUnlocked(ChairPresenter& chair, const std::string& guid) {
  (void)chair;
  // The flag is not reset on disable, so enabling the component again does not offer the group
  // twice.
  if (_groupAdded) return;
  bool inGroup = false;
  for (const auto& zone : _chairBuyZones) {
    if (zone && zone->GUID() == guid) {
      inGroup = true;
      break;
    }
  }
  if (!inGroup) return;
  // Takes the whole group, not just the matching zone: with zones A, B and C, unlocking B hands
  // over all three GUIDs.
  std::vector<std::string> guids;
  guids.reserve(_chairBuyZones.size());
  for (const auto& zone : _chairBuyZones) {
    if (zone) guids.push_back(zone->GUID());
  }
  _factorySettings->AddMarkedChair(Data(_groupIcon, std::move(guids)));
  _groupAdded = true;
}

}  // namespace VelmoraPresenter

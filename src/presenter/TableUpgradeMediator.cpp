/*
 * Chains groups of buy zones, of which the first is shown at the start. A group counts the unlocks
 * of its necessary zones and raises an event when the count reaches their number; the mediator
 * answers by showing the next group and, if that one asks for it, moving the table on. Optional
 * zones are shown and hidden with their group but not counted. Both levels of connections are made
 * in OnEnable and dropped in OnDisable.
 */
#include "presenter/TableUpgradeMediator.h"

#include "buyzone/BuyZonePresenter.h"
#include "platform/scene/GameObject.h"
#include "presenter/TableParts.h"

namespace VelmoraPresenter {

using VelmoraBuyZone::BuyZonePresenter;

TableUpgradeMediator::BuyZoneGroup::BuyZoneGroup(bool unlockTableWithGroup, std::vector<BuyZonePresenter*> necessaryZones,
                                                 std::vector<BuyZonePresenter*> optionalZones)
    : _unlockTableWithGroup(unlockTableWithGroup),
      _necessaryZones(necessaryZones.begin(), necessaryZones.end()),
      _optionalZones(optionalZones.begin(), optionalZones.end()) {}

void TableUpgradeMediator::BuyZoneGroup::Initialize() {
  _connections.clear();
  for (auto& zone : _necessaryZones) {
    if (!zone) continue;
    _connections.push_back(zone->Unlocked().Connect([this](BuyZonePresenter& z, bool onLoad) { OnZoneUnlocked(z, onLoad); }));
  }
}

void TableUpgradeMediator::BuyZoneGroup::Finilize() { _connections.clear(); }

void TableUpgradeMediator::BuyZoneGroup::SetActive(bool active) {
  for (auto& zone : _necessaryZones) {
    if (zone) zone->gameObject().SetActive(active);
  }
  for (auto& zone : _optionalZones) {
    if (zone) zone->gameObject().SetActive(active);
  }
}

void TableUpgradeMediator::BuyZoneGroup::Show() { SetActive(true); }

void TableUpgradeMediator::BuyZoneGroup::Hide() { SetActive(false); }

void TableUpgradeMediator::BuyZoneGroup::OnZoneUnlocked(BuyZonePresenter& zone, bool onLoad) {
  (void)zone;
  (void)onLoad;  // a restored purchase counts like a new one
  ++_unlockedCount;
  // With three necessary zones the third unlock raises the event; the equality keeps a later count
  // from raising it again.
  if (_unlockedCount == static_cast<int>(_necessaryZones.size())) _allZoneUnlocked.Invoke();
}

TableUpgradeMediator::TableUpgradeMediator(TableParts* tableParts, std::vector<std::unique_ptr<BuyZoneGroup>> groups)
    : _tableParts(tableParts), _groups(std::move(groups)) {}

void TableUpgradeMediator::Awake() {
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    if (i == 0) {
      _groups[i]->Show();
    } else {
      _groups[i]->Hide();
    }
  }
}

void TableUpgradeMediator::OnEnable() {
  _groupConnections.clear();
  for (auto& group : _groups) {
    // Connected before the group starts listening to its zones, so a completed group finds the
    // mediator already listening.
    _groupConnections.push_back(group->AllZoneUnlocked().Connect([this]() { OnAllZoneUnlocked(); }));
    group->Initialize();
  }
}

void TableUpgradeMediator::OnDisable() {
  _groupConnections.clear();
  for (auto& group : _groups) group->Finilize();
}

void TableUpgradeMediator::OnAllZoneUnlocked() {
  // The last group has no successor. The cast to int matters for an empty list: 0 >= -1 returns,
  // where an unsigned size would wrap around.
  if (_currentGroup >= static_cast<int>(_groups.size()) - 1) return;
  ++_currentGroup;
  BuyZoneGroup& group = *_groups[static_cast<std::size_t>(_currentGroup)];
  group.Show();
  // The flag read is that of the group just shown, not of the one just completed.
  if (group.UnlockTableWithGroup() && _tableParts) _tableParts->MoveNext();
}

}  // namespace VelmoraPresenter

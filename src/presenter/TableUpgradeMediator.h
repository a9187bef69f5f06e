#pragma once
// Offers the buy zones group by group; when every necessary zone of the shown group is bought, the
// next group appears and, when that group says so, the table switches to its next part.
#include <memory>
#include <vector>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {
class BuyZonePresenter;
}

namespace VelmoraPresenter {

class TableParts;

class TableUpgradeMediator : public Platform::Component {
public:
  class BuyZoneGroup {
  public:
    BuyZoneGroup(bool unlockTableWithGroup, std::vector<VelmoraBuyZone::BuyZonePresenter*> necessaryZones,
                 std::vector<VelmoraBuyZone::BuyZonePresenter*> optionalZones);

    Platform::Sink<> AllZoneUnlocked() { return _allZoneUnlocked; }

    bool UnlockTableWithGroup() const { return _unlockTableWithGroup; }

    void Initialize();
    void Finilize();
    void Show();
    void Hide();
    void OnZoneUnlocked(VelmoraBuyZone::BuyZonePresenter& zone, bool onLoad);

  private:
    void SetActive(bool active);

    bool _unlockTableWithGroup = false;
    std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _necessaryZones;
    std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _optionalZones;
    int _unlockedCount = 0;
    std::vector<Platform::Connection> _connections;
    Platform::Event<> _allZoneUnlocked;
  };

  TableUpgradeMediator() = default;
  TableUpgradeMediator(TableParts* tableParts, std::vector<std::unique_ptr<BuyZoneGroup>> groups);

  int CurrentGroup() const { return _currentGroup; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnAllZoneUnlocked();

  Platform::Ref<TableParts> _tableParts;
  std::vector<std::unique_ptr<BuyZoneGroup>> _groups;
  int _currentGroup = 0;
  std::vector<Platform::Connection> _groupConnections;
};

}  // namespace VelmoraPresenter

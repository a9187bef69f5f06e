#pragma once
// How far the level has come: the share of its chair zones bought (restored ones included).
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {
class BuyZonePresenter;
}

namespace VelmoraPresenter {

class ChefPresenter;
class ChefPresenterInitialization;

class LevelProgress : public Platform::Component {
public:
  struct Settings {
    ChefPresenterInitialization* chefInitialization = nullptr;
    std::vector<VelmoraBuyZone::BuyZonePresenter*> buyZones;
  };

  LevelProgress() = default;
  explicit LevelProgress(Settings settings);

  int ChairCount() const { return _chairCount; }
  // ChairCount over the number of chair zones; 0 for a level without chair zones.
  float ChairProgress() const;
  // Dishes per second of every unlocked chef at its current cooking time.
  float FoodPerSecond() const;

  void OnChefUnlocked(ChefPresenter& chefPresenter);
  void OnBuyZoneUnlocked(VelmoraBuyZone::BuyZonePresenter& buyZone, bool onLoad);

  // Raised after ChairCount has grown (a chair zone bought or restored).
  Platform::Sink<> ChairCountChanged() { return _chairCountChanged; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<ChefPresenterInitialization> _chefInitialization;
  std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _buyZones;
  std::vector<Platform::Ref<ChefPresenter>> _unlockedChefs;
  int _chairCount = 0;
  std::vector<Platform::Connection> _connections;
  Platform::Event<> _chairCountChanged;
};

}  // namespace VelmoraPresenter

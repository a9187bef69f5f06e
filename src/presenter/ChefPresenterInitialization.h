#pragma once
// Announces every chef created behind a buy zone, bought now or restored on load.
#include <vector>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraPresenter {

class ChefPresenter;
class UnlockableChefPresenter;

class ChefPresenterInitialization : public Platform::Component {
public:
  Platform::Sink<ChefPresenter&> Unlocked() { return _unlocked; }


protected:
  // Collects the active chef unlocks on this object and below it.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  std::vector<Platform::Ref<UnlockableChefPresenter>> _unlockableChefs;
  std::vector<Platform::Connection> _connections;
  Platform::Event<ChefPresenter&> _unlocked;
};

}  // namespace VelmoraPresenter

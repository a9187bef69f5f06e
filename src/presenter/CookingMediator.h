#pragma once
// Turns every cooked dish into a dish object at its chef's counter and puts it on the active table,
// or lets it wait in the cooking queue when no free slot is within reach.
#include <vector>
#include "model/Food.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/ITablePresenterProvider.h"

namespace VelmoraPresenter {

class ChefPresenter;
class ChefPresenterInitialization;
class CookingQueue;

class CookingMediator : public Platform::Component {
public:
  CookingMediator() = default;
  // `table` is any component of the scene that implements ITablePresenterProvider.
  CookingMediator(ChefPresenterInitialization* chefInitialization, Platform::Component* table, CookingQueue* queue);


protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnChefUnlocked(ChefPresenter& chef);
  void OnCooked(ChefPresenter& chef, const Platform::PrefabPtr& dishTemplate, const VelmoraModel::Food& food);
  void OnAdded(ChefPresenter& chef);

  Platform::Ref<ChefPresenterInitialization> _chefInitialization;
  Platform::Ref<Platform::Component> _table;
  Platform::Ref<CookingQueue> _queue;
  std::vector<Platform::Ref<ChefPresenter>> _chefs;
  std::vector<Platform::Connection> _chefConnections;
  ITablePresenterProvider* _tableProvider = nullptr;
  Platform::Connection _unlocked;
  Platform::Connection _added;
};

}  // namespace VelmoraPresenter

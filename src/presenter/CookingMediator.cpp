/*
 * Routes cooked dishes from the chefs to the active table or the cooking queue. A chef announced
 * while the component is enabled gets a subscription to its Cooked event; OnCooked then makes the
 * dish from its template, fills it with the food and offers it to the table first. The queue
 * reports a waiting dish that got through by its own event, so both routes end in the chef's cook
 * animation. The connections last from OnEnable to OnDisable.
 */
#include "presenter/CookingMediator.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/CookingQueue.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TablePresenter.h"

namespace VelmoraPresenter {

CookingMediator::CookingMediator(ChefPresenterInitialization* chefInitialization, Platform::Component* table,
                                 CookingQueue* queue)
    : _chefInitialization(chefInitialization), _table(table), _queue(queue) {}

void CookingMediator::OnEnable() {
  _tableProvider = dynamic_cast<ITablePresenterProvider*>(_table.Get());
  // A missing table passes and leaves no provider, so dishes go to the queue; a component that is
  // set but does not implement the interface throws.
  if (_table && !_tableProvider) throw Platform::InvalidOperationException("The cooking table does not provide tables");
  _chefs.clear();
  _chefConnections.clear();
  if (_chefInitialization) {
    _unlocked = _chefInitialization->Unlocked().Connect([this](ChefPresenter& chef) { OnChefUnlocked(chef); });
  }
  if (_queue) {
    _queue->Init(_tableProvider);
    _added = _queue->Added().Connect([this](ChefPresenter& chef) { OnAdded(chef); });
  }
}

void CookingMediator::OnDisable() {
  _unlocked.Reset();
  _chefConnections.clear();
  _added.Reset();
}

void CookingMediator::OnChefUnlocked(ChefPresenter& chef) {
  _chefConnections.push_back(chef.Cooked().Connect(
      [this](ChefPresenter& c, const Platform::PrefabPtr& t, const VelmoraModel::Food& f) { OnCooked(c, t, f); }));
  _chefs.emplace_back(&chef);
}

void CookingMediator::OnCooked(ChefPresenter& chef, const Platform::PrefabPtr& dishTemplate,
                               const VelmoraModel::Food& food) {
  if (!dishTemplate) throw Platform::NullReferenceException("Recipe " + food.ItemID + " has no dish template");
  Platform::GameObject* copy = Platform::Instantiate(*dishTemplate, nullptr, chef.QueueContainer().position(),
                                                     Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  FoodPresenter* dish = copy->GetComponent<FoodPresenter>();
  if (!dish) throw Platform::InvalidOperationException("The dish template of " + food.ItemID + " has no FoodPresenter");
  dish->Init(food);

  FoodPresenter* previous = nullptr;
  // The chef's older waiting dish is removed before the new one is offered, so a chef never has
  // two dishes waiting. The second test covers an entry whose dish is already gone.
  if (_queue && _queue->TryClearFor(chef, previous) && previous) Platform::Destroy(&previous->gameObject());

  TablePresenter* table = _tableProvider ? _tableProvider->Active() : nullptr;
  // A dish the table takes at once skips the queue; for a queued dish the animation waits until
  // OnAdded.
  if (table && table->TryAdd(*dish)) {
    chef.PlayCookAnimation();
  } else if (_queue) {
    _queue->Add(chef, *dish);
  }
}

void CookingMediator::OnAdded(ChefPresenter& chef) { chef.PlayCookAnimation(); }

}  // namespace VelmoraPresenter

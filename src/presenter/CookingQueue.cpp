/*
 * Holds the dishes that found no place on the table and retries each one in its own coroutine. Add
 * stores an entry and starts Offer, which erases the entry once the table takes the dish or the
 * dish is gone. Entries are found by the chef's address, so a chef must stay alive while it has
 * one.
 */
#include "presenter/CookingQueue.h"

#include "presenter/ChefPresenter.h"
#include "presenter/TablePresenter.h"

namespace VelmoraPresenter {

CookingQueue::Entry* CookingQueue::Find(const ChefPresenter& chef) {
  for (Entry& entry : _waitingItems) {
    if (entry.chef == &chef) return &entry;
  }
  return nullptr;
}

const CookingQueue::Entry* CookingQueue::Find(const ChefPresenter& chef) const {
  for (const Entry& entry : _waitingItems) {
    if (entry.chef == &chef) return &entry;
  }
  return nullptr;
}

void CookingQueue::Erase(const ChefPresenter& chef) {
  for (auto it = _waitingItems.begin(); it != _waitingItems.end(); ++it) {
    if (it->chef == &chef) {
      _waitingItems.erase(it);
      return;
    }
  }
}

void CookingQueue::Add(ChefPresenter& chef, FoodPresenter& food) {
  if (Entry* previous = Find(chef)) {
    StopCoroutine(previous->routine);
    Erase(chef);
  }
  _waitingItems.push_back(Entry{&chef, Platform::Ref<FoodPresenter>(&food), {}});
  Platform::RoutineHandle routine = StartCoroutine(Offer(&chef, Platform::Ref<FoodPresenter>(&food)));
  // The entry is looked up again because it was pushed before the coroutine started and had no
  // handle yet; without the handle, TryClearFor could not stop the retries.
  if (Entry* entry = Find(chef)) entry->routine = routine;
}

bool CookingQueue::TryClearFor(ChefPresenter& chef, FoodPresenter*& food) {
  Entry* entry = Find(chef);
  if (!entry) {
    food = nullptr;
    return false;
  }
  food = entry->food.Get();
  // The routine is stopped before Erase, which destroys the entry holding its handle.
  StopCoroutine(entry->routine);
  Erase(chef);
  return true;
}

FoodPresenter* CookingQueue::WaitingFor(const ChefPresenter& chef) const {
  const Entry* entry = Find(chef);
  return entry ? entry->food.Get() : nullptr;
}

void CookingQueue::OnDisable() {
  // The platform stops the retries with the component; the dishes stay at their counters.
  _waitingItems.clear();
}

Platform::Coroutine CookingQueue::Offer(ChefPresenter* chef, Platform::Ref<FoodPresenter> food) {
  while (true) {
    // The wait comes first, so a dish is first offered half a second after Add.
    co_await Platform::WaitForSeconds{RetryInterval};
    FoodPresenter* dish = food.Get();
    if (!dish || dish->IsDestroyed()) {
      Erase(*chef);
      co_return;
    }
    TablePresenter* table = _table ? _table->Active() : nullptr;
    if (table && table->TryAdd(*dish)) {
      // The entry is erased before the event, so listeners already find no waiting dish for this
      // chef.
      Erase(*chef);
      _added.Invoke(*chef);
      co_return;
    }
  }
}

}  // namespace VelmoraPresenter

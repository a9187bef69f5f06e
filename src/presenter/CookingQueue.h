#pragma once
// Dishes waiting at their chef's counter for a free belt slot within reach: at most one per chef,
// offered again to the active table every half second of game time until one takes it.
#include <vector>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Ref.h"
#include "presenter/FoodPresenter.h"
#include "presenter/ITablePresenterProvider.h"

namespace VelmoraPresenter {

class ChefPresenter;

class CookingQueue : public Platform::Component {
public:
  static constexpr float RetryInterval = 0.5f;

  // A waiting dish of that chef reached the table.
  Platform::Sink<ChefPresenter&> Added() { return _added; }

  void Init(ITablePresenterProvider* table) { _table = table; }
  // Starts the retries for the dish and keeps it as the chef's waiting dish (a previous entry of the
  // chef is replaced and its retries stop).
  void Add(ChefPresenter& chef, FoodPresenter& food);
  // Hands out the chef's waiting dish and forgets it (its retries stop); false and nullptr when none.
  bool TryClearFor(ChefPresenter& chef, FoodPresenter*& food);

  // The chef's waiting dish, or nullptr.
  FoodPresenter* WaitingFor(const ChefPresenter& chef) const;
  int WaitingCount() const { return static_cast<int>(_waitingItems.size()); }
  // The waiting dish at `index` (0 to WaitingCount() - 1, in the order they started waiting), or
  // nullptr once it is gone.
  FoodPresenter* WaitingAt(int index) const { return _waitingItems.at(static_cast<std::size_t>(index)).food.Get(); }

protected:
  void OnDisable() override;

private:
  struct Entry {
    ChefPresenter* chef;
    Platform::Ref<FoodPresenter> food;
    Platform::RoutineHandle routine;
  };

  Platform::Coroutine Offer(ChefPresenter* chef, Platform::Ref<FoodPresenter> food);
  Entry* Find(const ChefPresenter& chef);
  const Entry* Find(const ChefPresenter& chef) const;
  void Erase(const ChefPresenter& chef);

  std::vector<Entry> _waitingItems;
  ITablePresenterProvider* _table = nullptr;
  Platform::Event<ChefPresenter&> _added;
};

}  // namespace VelmoraPresenter

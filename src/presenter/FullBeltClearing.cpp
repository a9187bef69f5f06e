/*
 * Polls the active table and removes one dish when the table is full and no bound chair can serve
 * anything on it. Watch calls ClearIfStalled, which needs a waiting dish in the queue, asks
 * IsStalled, and lets NearestTo pick the dish that leaves. The freed place is not filled here; the
 * queue's own retries do that. OnEnable insists on chairs and queue, which the later steps use
 * without a check.
 */
#include "presenter/FullBeltClearing.h"

#include "platform/audio/Audio.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TablePresenter.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

FullBeltClearing::FullBeltClearing(Platform::Component* tables, ChairPresenterList* chairs, CookingQueue* queue,
                                   Platform::PrefabPtr puff)
    : _tables(tables), _chairs(chairs), _queue(queue), _puff(std::move(puff)) {}

void FullBeltClearing::OnEnable() {
  _tableProvider = dynamic_cast<ITablePresenterProvider*>(_tables.Get());
  if (!_tableProvider) throw Platform::NullReferenceException("The belt clearing has no tables");
  if (!_chairs) throw Platform::NullReferenceException("The belt clearing has no chairs");
  if (!_queue) throw Platform::NullReferenceException("The belt clearing has no cooking queue");
  StartCoroutine(Watch());
}

bool FullBeltClearing::IsStalled(const TablePresenter& table) const {
  const auto& dishes = table.FoodPresenters();
  if (static_cast<int>(dishes.size()) < table.Capacity()) return false;
  bool seated = false;
  for (const ChairPresenter* chair : _chairs->ChairPresenters()) {
    if (!chair || !chair->IsBinded()) continue;
    seated = true;
    for (const auto& dish : dishes) {
      // One dish that one bound chair can serve is enough to leave the belt alone.
      if (dish && chair->CanServe(*dish)) return false;
    }
  }
  // With no bound chair this is false, so a full belt without guests does not count as stalled.
  return seated;
}

FoodPresenter* FullBeltClearing::NearestTo(const TablePresenter& table, Platform::Vector3 position) {
  FoodPresenter* nearest = nullptr;
  float best = 0.0f;
  for (const auto& dish : table.FoodPresenters()) {
    if (!dish) continue;
    const float distance = glm::length(dish->transform().position() - position);
    // The first dish is taken whatever its distance, so the starting 0 in best is never compared.
    // On a tie the earlier dish stays.
    if (!nearest || distance < best) {
      nearest = dish.Get();
      best = distance;
    }
  }
  return nearest;
}

bool FullBeltClearing::ClearIfStalled() {
  TablePresenter* table = _tableProvider ? _tableProvider->Active() : nullptr;
  if (!table || !table->isActiveAndEnabled() || _queue->WaitingCount() == 0) return false;
  // The count test above keeps index 0 valid. This is the dish that has waited longest, and it can
  // be null if it is gone.
  const FoodPresenter* waiting = _queue->WaitingAt(0);
  if (!waiting || !IsStalled(*table)) return false;
  FoodPresenter* leaving = NearestTo(*table, waiting->transform().position());
  if (!leaving) return false;
  // The position is copied before the dish is destroyed, because the puff and the event still need
  // it.
  const Platform::Vector3 at = leaving->transform().position();
  table->Remove(*leaving);
  Platform::Destroy(&leaving->gameObject());
  if (_puff) Platform::Instantiate(*_puff, nullptr, at, Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  Platform::Audio::Play(Platform::Sound::DishDiscarded);
  _discarded.Invoke(at);
  return true;
}

Platform::Coroutine FullBeltClearing::Watch() {
  while (true) {
    co_await Platform::WaitForSeconds{CheckInterval};
    if (!PauseManagerUtil::PauseManager::IsPaused()) ClearIfStalled();
  }
}

}  // namespace VelmoraPresenter

#pragma once
// Keeps a full belt from stalling the floor. A seated guest waits for its dishes without a countdown,
// a dish leaves the belt only when eaten, and chefs cook at random among their recipes: with few
// chairs and a big menu, every seated guest can insist on a dish the full belt does not hold, and
// then nothing is ever eaten again. So, twice a second: when the active belt is full, at least one
// guest is seated (or on its way to its chair), none of them would take any dish on it, and a fresh
// dish waits at a chef's counter, the belt's dish nearest that counter leaves the belt, and the
// fresh dish takes its slot as it passes. The leaving dish goes in a puff of smoke with a sound, so
// the player sees where it went.
#include "platform/scene/Component.h"
#include "platform/core/Event.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/CookingQueue.h"
#include "presenter/ITablePresenterProvider.h"

namespace VelmoraPresenter {

class TablePresenter;

class FullBeltClearing : public Platform::Component {
public:
  static constexpr float CheckInterval = 0.5f;

  FullBeltClearing() = default;
  FullBeltClearing(Platform::Component* tables, ChairPresenterList* chairs, CookingQueue* queue,
                   Platform::PrefabPtr puff = nullptr);

  // Raised with the place a dish left the belt from, after it left.
  Platform::Sink<Platform::Vector3> Discarded() { return _discarded; }

  // Whether the belt is full and stalled: guests seated, none of them taking any of its dishes.
  bool IsStalled(const TablePresenter& table) const;
  // The check above on the active belt; when stalled and a dish waits at a counter, the belt's dish
  // nearest that counter leaves. True when a dish left.
  bool ClearIfStalled();

protected:
  void OnEnable() override;

private:
  Platform::Coroutine Watch();
  static FoodPresenter* NearestTo(const TablePresenter& table, Platform::Vector3 position);

  Platform::Ref<Platform::Component> _tables;
  ITablePresenterProvider* _tableProvider = nullptr;
  Platform::Ref<ChairPresenterList> _chairs;
  Platform::Ref<CookingQueue> _queue;
  Platform::PrefabPtr _puff;
  Platform::Event<Platform::Vector3> _discarded;
};

}  // namespace VelmoraPresenter

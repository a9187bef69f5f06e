#pragma once
// The host behind its buy zone: created from the host template when the zone unlocks, and given the
// floor's waiting slots and chairs.
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/HostPresenter.h"
#include "presenter/UnlockableReference.h"
#include "presenter/WaitingSlotList.h"

namespace VelmoraPresenter {

class UnlockableHostPresenter : public UnlockableReference<HostPresenter> {
public:
  UnlockableHostPresenter() = default;
  explicit UnlockableHostPresenter(Platform::PrefabPtr hostTemplate) : UnlockableReference<HostPresenter>(std::move(hostTemplate)) {}

  // The floor the host works on (set when the floor is built, before any unlock).
  void SetFloor(WaitingSlotList* slots, ChairPresenterList* chairs) {
    _slots = slots;
    _chairs = chairs;
  }

protected:
  void OnUnlocked(HostPresenter& instance) override { instance.Init(_slots.Get(), _chairs.Get()); }

private:
  Platform::Ref<WaitingSlotList> _slots;
  Platform::Ref<ChairPresenterList> _chairs;
};

}  // namespace VelmoraPresenter

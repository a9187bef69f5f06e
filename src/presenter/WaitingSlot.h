#pragma once
// One standing place in the queue; holds at most one guest until that guest gives it up.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/IWaitingSlotItem.h"

namespace VelmoraPresenter {

class WaitingSlot : public Platform::Component {
public:
  bool Free() const { return _item.Get() == nullptr; }
  // "Slot is not empty" while an item is bound.
  void Bind(IWaitingSlotItem& item);
  IWaitingSlotItem* Item() const { return _item.Get(); }

protected:
  void OnDestroy() override;

private:
  void OnItemFreeSlot();

  Platform::Ref<IWaitingSlotItem> _item;
  Platform::Subscription _freeSlot;
};

}  // namespace VelmoraPresenter

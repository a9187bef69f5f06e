/*
 * Holds one item and listens for its FreeSlot event, which empties the slot again for the next
 * Bind.
 */
#include "presenter/WaitingSlot.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

void WaitingSlot::Bind(IWaitingSlotItem& item) {
  if (!Free()) throw Platform::InvalidOperationException("Slot is not empty");
  _item = &item;
  _freeSlot = item.FreeSlot().Subscribe([this] { OnItemFreeSlot(); });
}

void WaitingSlot::OnItemFreeSlot() {
  // The item may already be gone, in which case there is nothing left to unsubscribe from.
  if (IWaitingSlotItem* item = _item.Get()) item->FreeSlot().Unsubscribe(_freeSlot);
  _freeSlot = {};
  _item = nullptr;
}

void WaitingSlot::OnDestroy() {
  if (IWaitingSlotItem* item = _item.Get()) item->FreeSlot().Unsubscribe(_freeSlot);
  _item = nullptr;
}

}  // namespace VelmoraPresenter

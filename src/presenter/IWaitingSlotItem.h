#pragma once
// What stands in a waiting slot: it tells the slot when it gives the place up.
#include "platform/core/Event.h"

namespace VelmoraPresenter {

class IWaitingSlotItem {
public:
  virtual ~IWaitingSlotItem() = default;
  virtual bool IsWaiting() const = 0;
  virtual Platform::Sink<> FreeSlot() = 0;
};

}  // namespace VelmoraPresenter

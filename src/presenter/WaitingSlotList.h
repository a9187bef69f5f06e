#pragma once
// The level's waiting slots: one is created behind each waiting-slot zone as it unlocks; Data keeps
// them in unlock order for the guest factory.
#include "presenter/UnlockableReferenceList.h"
#include "presenter/WaitingSlot.h"

namespace VelmoraPresenter {

class WaitingSlotList : public UnlockableReferenceList<WaitingSlot> {
public:
  using UnlockableReferenceList<WaitingSlot>::UnlockableReferenceList;
};

}  // namespace VelmoraPresenter

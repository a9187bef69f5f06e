/*
 * Seats waiting guests without the player: once the interval has passed, Update has TrySeat look
 * through the slots for the longest-waiting guest that some chair takes, and binds the two. The
 * interval is read anew on each unpaused update, so a change applies to the wait already under
 * way. Init has to supply slots and chairs first; until then nothing is seated.
 */
#include "presenter/HostPresenter.h"

#include <algorithm>

#include "model/ChairBindException.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Time.h"
#include "presenter/ChairPresenter.h"
#include "presenter/GuestPresenter.h"
#include "presenter/WaitingSlot.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

void HostPresenter::Init(WaitingSlotList* slots, ChairPresenterList* chairs) {
  _slots = slots;
  _chairs = chairs;
}

CookingTimePresenter& HostPresenter::Pace() const {
  if (!_pace) throw Platform::NullReferenceException("The host has no pace");
  return *_pace;
}

float HostPresenter::Interval() const { return Pace().Time()->Value(); }

void HostPresenter::Update() {
  if (PauseManagerUtil::PauseManager::IsPaused()) return;
  _sinceLast += Platform::Time::deltaTime();
  if (_sinceLast < Interval()) return;
  // A failed try keeps the time, so it is repeated each frame: with an interval of 5, a guest who
  // comes at 7 can be seated at once.
  if (TrySeat()) _sinceLast = 0.0f;
}

ChairPresenter* HostPresenter::FreeChairFor(const GuestPresenter& guest) const {
  for (ChairPresenter* chair : _chairs->ChairPresenters()) {
    if (chair && chair->Takes(guest)) return chair;
  }
  return nullptr;
}

bool HostPresenter::TrySeat() {
  if (!_slots || !_chairs) return false;
  GuestPresenter* longest = nullptr;
  ChairPresenter* chair = nullptr;
  for (const WaitingSlot* slot : _slots->Data()) {
    auto* guest = slot ? dynamic_cast<GuestPresenter*>(slot->Item()) : nullptr;
    if (!guest || guest->Destroyed() || !guest->IsWaiting()) continue;
    if (longest && guest->WaitingSince() >= longest->WaitingSince()) continue;
    // Only a guest with a chair can take the lead, so one that no chair takes does not hold up
    // those who came later.
    if (ChairPresenter* free = FreeChairFor(*guest)) {
      longest = guest;
      chair = free;
    }
  }
  if (!longest) return false;
  try {
    chair->Bind(*longest);
  } catch (const VelmoraModel::ChairBindException&) {
    return false;  // the checks above follow the chair's own rule; the chair has the last word
  }
  ++_seatedCount;
  _seated.Invoke(*longest, *chair);
  return true;
}

}  // namespace VelmoraPresenter

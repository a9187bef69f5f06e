#pragma once
// The host at the door: takes over the two taps of seating. Once its pause since the last seating
// has passed (its pace, an upgradable time per guest kept like a chef's cooking time), it seats the
// guest that has waited longest on a free chair that guest would take, by the same rule as the
// player's taps (the chair model decides; a guest that insists on a chair group only gets a chair of
// that group). Until there is such a pair it looks again every frame, so a guest that arrives after
// a quiet spell is seated at once. Held by the world's pause like every step of the floor.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/WaitingSlotList.h"

namespace VelmoraPresenter {

class GuestPresenter;

class HostPresenter : public Platform::Component {
public:
  HostPresenter() = default;
  explicit HostPresenter(CookingTimePresenter* pace) : _pace(pace) {}

  // Called once by the host's unlock with the floor's waiting slots and chairs.
  void Init(WaitingSlotList* slots, ChairPresenterList* chairs);

  // Raised after each seating, with the guest and its chair.
  Platform::Sink<GuestPresenter&, ChairPresenter&> Seated() { return _seated; }

  // Seconds between two seatings at the current level.
  float Interval() const;
  CookingTimePresenter& Pace() const;
  // Seats the longest-waiting guest that has a free chair it takes; false when there is none.
  bool TrySeat();
  int SeatedCount() const { return _seatedCount; }

protected:
  void Update() override;

private:
  ChairPresenter* FreeChairFor(const GuestPresenter& guest) const;

  Platform::Ref<CookingTimePresenter> _pace;
  Platform::Ref<WaitingSlotList> _slots;
  Platform::Ref<ChairPresenterList> _chairs;
  float _sinceLast = 0.0f;
  int _seatedCount = 0;
  Platform::Event<GuestPresenter&, ChairPresenter&> _seated;
};

}  // namespace VelmoraPresenter

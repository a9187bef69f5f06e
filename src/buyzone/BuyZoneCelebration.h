#pragma once
// The celebration over a purchase that changes the whole floor (a chef, a piece of belt): confetti
// bursting from the zone's place on the screen. Zones restored from the store appear without it.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {

class BuyZonePresenter;

class BuyZoneCelebration : public Platform::Component {
public:
  int PlayedCount() const { return _playedCount; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnUnlocked(bool onLoad);

  Platform::Ref<BuyZonePresenter> _buyZone;
  Platform::Connection _unlocked;
  int _playedCount = 0;
};

}  // namespace VelmoraBuyZone

#pragma once
// The sound of a zone the player has just bought: the purchase chime, or for the big purchases (a
// chef, a table section) the celebration. Zones restored from the store stay silent.
#include "platform/audio/Sound.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {

class BuyZonePresenter;

class BuyZoneSound : public Platform::Component {
public:
  BuyZoneSound() = default;
  explicit BuyZoneSound(Platform::Sound sound) : _sound(sound) {}

  Platform::Sound sound() const { return _sound; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnUnlocked(bool onLoad);

  Platform::Sound _sound = Platform::Sound::Purchase;
  Platform::Ref<BuyZonePresenter> _buyZone;
  Platform::Connection _unlocked;
};

}  // namespace VelmoraBuyZone

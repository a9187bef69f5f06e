#pragma once
// The burst over a zone the player has just bought, with its chime. A purchase that changes the whole
// floor (a chef, a piece of belt) is celebrated instead of chimed: confetti over the zone's place on
// the screen, which brings its own sound. Zones restored from the store appear without any of it.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {

class BuyZonePresenter;

class BuyZoneEffect : public Platform::Component {
public:
  BuyZoneEffect() = default;
  BuyZoneEffect(Platform::PrefabPtr effect, Platform::Transform* container, bool celebrated = false);

  // Bursts created so far (each destroys itself when it has played).
  int PlayedCount() const { return _playedCount; }
  bool celebrated() const { return _celebrated; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnUnlocked(bool onLoad);

  Platform::PrefabPtr _effect;
  Platform::Ref<Platform::Transform> _container;
  bool _celebrated = false;
  Platform::Ref<BuyZonePresenter> _buyZone;
  Platform::Connection _unlocked;
  int _playedCount = 0;
};

}  // namespace VelmoraBuyZone

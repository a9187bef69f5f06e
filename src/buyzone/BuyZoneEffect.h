#pragma once
// The burst over a zone the player has just bought, with its sound (none for a zone whose celebration
// brings its own). Zones restored from the store appear without either.
#include <optional>

#include "platform/audio/Sound.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {

class BuyZonePresenter;

class BuyZoneEffect : public Platform::Component {
public:
  BuyZoneEffect() = default;
  BuyZoneEffect(Platform::PrefabPtr effect, Platform::Transform* container,
                std::optional<Platform::Sound> sound = Platform::Sound::Purchase);

  // Bursts created so far (each destroys itself when it has played).
  int PlayedCount() const { return _playedCount; }
  std::optional<Platform::Sound> sound() const { return _sound; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnUnlocked(bool onLoad);

  Platform::PrefabPtr _effect;
  Platform::Ref<Platform::Transform> _container;
  std::optional<Platform::Sound> _sound = Platform::Sound::Purchase;
  Platform::Ref<BuyZonePresenter> _buyZone;
  Platform::Connection _unlocked;
  int _playedCount = 0;
};

}  // namespace VelmoraBuyZone

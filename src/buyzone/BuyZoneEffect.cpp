#include "buyzone/BuyZoneEffect.h"

#include "buyzone/BuyZonePresenter.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace VelmoraBuyZone {

BuyZoneEffect::BuyZoneEffect(Platform::PrefabPtr effect, Platform::Transform* container, std::optional<Platform::Sound> sound)
    : _effect(std::move(effect)), _container(container), _sound(sound) {}

void BuyZoneEffect::Awake() { _buyZone = GetComponent<BuyZonePresenter>(); }

void BuyZoneEffect::OnEnable() {
  if (!_buyZone) return;
  _unlocked = _buyZone->Unlocked.Connect([this](BuyZonePresenter&, bool onLoad) { OnUnlocked(onLoad); });
}

void BuyZoneEffect::OnDisable() { _unlocked.Reset(); }

void BuyZoneEffect::OnUnlocked(bool onLoad) {
  if (onLoad) return;
  if (_sound) Platform::Audio::Play(*_sound);
  if (!_effect) return;
  Platform::Instantiate(*_effect, _container ? _container.Get() : &transform());
  ++_playedCount;
}

}  // namespace VelmoraBuyZone

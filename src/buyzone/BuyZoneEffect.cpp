/*
 * Listens to its zone while enabled and answers a fresh purchase with a sound or celebration, then
 * a burst. Awake has to find the zone before OnEnable can connect to it.
 */
#include "buyzone/BuyZoneEffect.h"

#include "buyzone/BuyZonePresenter.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "services/Celebration.h"

namespace VelmoraBuyZone {

BuyZoneEffect::BuyZoneEffect(Platform::PrefabPtr effect, Platform::Transform* container, bool celebrated)
    : _effect(std::move(effect)), _container(container), _celebrated(celebrated) {}

void BuyZoneEffect::Awake() { _buyZone = GetComponent<BuyZonePresenter>(); }

void BuyZoneEffect::OnEnable() {
  if (!_buyZone) return;
  _unlocked = _buyZone->Unlocked().Connect([this](BuyZonePresenter&, bool onLoad) { OnUnlocked(onLoad); });
}

void BuyZoneEffect::OnDisable() { _unlocked.Reset(); }

void BuyZoneEffect::OnUnlocked(bool onLoad) {
  if (onLoad) return;
  if (_celebrated) {
    const Platform::Camera* camera = Platform::Camera::main();
    // Without a main camera the confetti is placed at screen point (0, 0).
    const Platform::Vector3 point = camera ? camera->WorldToScreenPoint(transform().position()) : Platform::Vector3(0.0f);
    VelmoraPresenter::Celebration::Play(Platform::Vector2(point.x, point.y));
  } else {
    Platform::Audio::Play(Platform::Sound::Purchase);
  }
  // The prefab matters for the burst alone: without one the sound has still played, but the count
  // stays unchanged.
  if (!_effect) return;
  Platform::Instantiate(*_effect, _container ? _container.Get() : &transform());
  ++_playedCount;
}

}  // namespace VelmoraBuyZone

/*
 * Listens, while enabled, to the presenter on the same object and turns a fresh purchase into
 * confetti at the zone's screen position. Awake has to find the presenter before OnEnable can
 * connect; without one the component stays idle.
 */
#include "buyzone/BuyZoneCelebration.h"

#include "buyzone/BuyZonePresenter.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "services/Celebration.h"

namespace VelmoraBuyZone {

void BuyZoneCelebration::Awake() { _buyZone = GetComponent<BuyZonePresenter>(); }

void BuyZoneCelebration::OnEnable() {
  if (!_buyZone) return;
  _unlocked = _buyZone->Unlocked.Connect([this](BuyZonePresenter&, bool onLoad) { OnUnlocked(onLoad); });
}

void BuyZoneCelebration::OnDisable() { _unlocked.Reset(); }

void BuyZoneCelebration::OnUnlocked(bool onLoad) {
  if (onLoad) return;
  const Platform::Camera* camera = Platform::Camera::main();
  // Without a main camera the burst is placed at screen point (0, 0).
  const Platform::Vector3 point = camera ? camera->WorldToScreenPoint(transform().position()) : Platform::Vector3(0.0f);
  VelmoraPresenter::Celebration::Play(Platform::Vector2(point.x, point.y));
  ++_playedCount;
}

}  // namespace VelmoraBuyZone

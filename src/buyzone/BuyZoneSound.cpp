/*
 * Plays the chosen sound once for each fresh purchase reported by the presenter that Awake found,
 * and listens only while the component is enabled.
 */
#include "buyzone/BuyZoneSound.h"

#include "buyzone/BuyZonePresenter.h"
#include "platform/audio/Audio.h"

namespace VelmoraBuyZone {

void BuyZoneSound::Awake() { _buyZone = GetComponent<BuyZonePresenter>(); }

void BuyZoneSound::OnEnable() {
  if (!_buyZone) return;
  _unlocked = _buyZone->Unlocked.Connect([this](BuyZonePresenter&, bool onLoad) { OnUnlocked(onLoad); });
}

void BuyZoneSound::OnDisable() { _unlocked.Reset(); }

void BuyZoneSound::OnUnlocked(bool onLoad) {
  if (!onLoad) Platform::Audio::Play(_sound);
}

}  // namespace VelmoraBuyZone

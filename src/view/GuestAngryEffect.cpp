/*
 * Answers the end of the countdown with a sound and a prefab instance; without a template the
 * sound still plays, but the count does not rise.
 */
#include "view/GuestAngryEffect.h"

#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace VelmoraView {

void GuestAngryEffect::OnEnable() {
  if (_timeout) _completed = _timeout->TimeoutCompleted().Connect([this] { OnTimeoutCompleted(); });
}

void GuestAngryEffect::OnDisable() { _completed.Reset(); }

void GuestAngryEffect::OnTimeoutCompleted() {
  Platform::Audio::Play(Platform::Sound::GuestAngry);
  if (!_effectTemplate) return;
  // The position is read at the moment of the timeout, falling back to this object's own, and the
  // null parent below keeps the burst from following the guest.
  const Platform::Vector3 at = _spawnPoint ? _spawnPoint->position() : transform().position();
  const Platform::Quaternion rotation = _effectTemplate->localRotation;
  Platform::Instantiate(*_effectTemplate, nullptr, at, rotation);
  ++_effectCount;
}

}  // namespace VelmoraView

/*
 * Switches the audio at once and stores the choice only if the preferences are open; Toggle flips
 * what the audio reports, not the stored value.
 */
#include "services/SoundSetting.h"

#include "platform/audio/Audio.h"
#include "platform/store/Prefs.h"

namespace VelmoraPresenter {

bool SoundSetting::StoredMuted() { return Platform::Prefs::IsOpen() && Platform::Prefs::GetInt(Key, 0) == 1; }

void SoundSetting::Set(bool muted) {
  Platform::Audio::SetMuted(muted);
  if (Platform::Prefs::IsOpen()) Platform::Prefs::SetInt(Key, muted ? 1 : 0);
}

bool SoundSetting::Toggle() {
  Set(!Platform::Audio::IsMuted());
  return Platform::Audio::IsMuted();
}

}  // namespace VelmoraPresenter

/*
 * Toggles the sound setting when M goes down, looking only in the Input phase.
 */
#include "MuteKey.h"

#include "platform/input/Input.h"
#include "services/SoundSetting.h"

namespace VelmoraApp {

void MuteKey::OnFrame(Platform::FramePhase phase) {
  if (phase == Platform::FramePhase::Input && Platform::Input::GetKeyDown('m')) VelmoraPresenter::SoundSetting::Toggle();
}

}  // namespace VelmoraApp

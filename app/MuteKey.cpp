#include "MuteKey.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

namespace VelmoraApp {

void MuteKey::OnFrame(Platform::FramePhase phase) {
  if (phase == Platform::FramePhase::Input && Platform::Input::GetKeyDown('m')) Platform::Audio::ToggleMute();
}

}  // namespace VelmoraApp

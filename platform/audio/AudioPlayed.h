#pragma once
// The event behind Audio::Played(), shared by the desktop and the browser backends: each backend's
// Play raises it. Engine detail.
#include "platform/audio/Audio.h"
#include "platform/core/Event.h"

namespace Platform::Detail {

Event<Sound>& AudioPlayedEvent();

}  // namespace Platform::Detail

#include "platform/audio/AudioPlayed.h"

namespace Platform {

Event<Sound>& Detail::AudioPlayedEvent() {
  static Event<Sound> played;
  return played;
}

Sink<Sound> Audio::Played() { return Detail::AudioPlayedEvent(); }

}  // namespace Platform

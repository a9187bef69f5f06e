/*
 * Keeps the event raised by plays in a per-world holder and exposes it to listeners as a sink.
 */
#include "platform/audio/AudioPlayed.h"

#include "platform/core/EngineWorld.h"

namespace Platform {

namespace {
struct Played {
  Event<Sound> event;
};
}  // namespace

Event<Sound>& Detail::AudioPlayedEvent() { return InWorld<Played>().event; }

Sink<Sound> Audio::Played() { return Detail::AudioPlayedEvent(); }

}  // namespace Platform

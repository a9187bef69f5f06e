#include "platform/particles/ParticleRegistry.h"

#include "platform/core/EngineWorld.h"
#include "platform/particles/ParticleSystem.h"

namespace Platform {

// The world's registry: its scene is cleared before the registry goes, so every system has left it.
ParticleRegistry& ParticleRegistry::Instance() { return InWorld<ParticleRegistry>(); }

void ParticleRegistry::Add(ParticleSystem& system) { _systems.Add(system); }

void ParticleRegistry::Remove(ParticleSystem& system) { _systems.Remove(system); }

void ParticleRegistry::SimulateAll(float deltaTime, float unscaledDeltaTime) {
  _systems.Walk([=](ParticleSystem& system) {
    if (system.IsDestroyed() || !system.isPlaying()) return;
    system.Simulate(system.settings().useUnscaledTime ? unscaledDeltaTime : deltaTime);
  });
}

std::uint32_t ParticleRegistry::NextSeed() {
  // Spread consecutive counters over the whole range (and never hand out 0).
  std::uint32_t x = ++_seedCounter * 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  return x == 0 ? 1u : x;
}

}  // namespace Platform

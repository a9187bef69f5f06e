#include "platform/particles/ParticleRegistry.h"

#include "platform/particles/ParticleSystem.h"

namespace Platform {

ParticleRegistry& ParticleRegistry::Instance() {
  // Never destroyed: components and handles may still reach it while the program's statics go away.
  static ParticleRegistry* registry = new ParticleRegistry();
  return *registry;
}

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

/*
 * Holds the particle systems and simulates the playing ones each time SimulateAll is called. Each
 * system stores its slot in the list, so Remove needs no search. A removal leaves a hole, which
 * Compact closes at once or, during a walk, after it.
 */
#include "platform/particles/ParticleRegistry.h"

#include "platform/particles/ParticleSystem.h"

namespace Platform {

ParticleRegistry& ParticleRegistry::Instance() {
  // Never destroyed: components and handles may still reach it while the program's statics go away.
  static ParticleRegistry* registry = new ParticleRegistry();
  return *registry;
}

void ParticleRegistry::Add(ParticleSystem& system) {
  if (system._slot >= 0) return;
  system._slot = static_cast<int>(_systems.size());
  _systems.push_back(&system);
}

void ParticleRegistry::Remove(ParticleSystem& system) {
  if (system._slot < 0) return;
  _systems[static_cast<std::size_t>(system._slot)] = nullptr;
  system._slot = -1;
  _holes = true;
  if (!_walking) Compact();
}

void ParticleRegistry::Compact() {
  std::size_t kept = 0;
  for (ParticleSystem* system : _systems) {
    if (!system) continue;
    system->_slot = static_cast<int>(kept);
    _systems[kept++] = system;
  }
  _systems.resize(kept);
  _holes = false;
}

void ParticleRegistry::SimulateAll(float deltaTime, float unscaledDeltaTime) {
  _walking = true;
  // Systems added during the walk lie past this count and wait for the next call; holes keep the
  // indices steady meanwhile.
  const std::size_t count = _systems.size();
  for (std::size_t i = 0; i < count; ++i) {
    ParticleSystem* system = _systems[i];
    if (!system || system->IsDestroyed() || !system->isPlaying()) continue;
    system->Simulate(system->settings().useUnscaledTime ? unscaledDeltaTime : deltaTime);
  }
  _walking = false;
  if (_holes) Compact();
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

#pragma once
// ParticleRegistry: the particle systems that are enabled on active objects, for the particle step
// and for the renderer. Engine detail: systems add and remove themselves.
#include <cstdint>
#include <vector>

#include "platform/core/LiveList.h"

namespace Platform {

class ParticleSystem;

class ParticleRegistry {
public:
  static ParticleRegistry& Instance();
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  // Advances every playing system by the frame's seconds (game or unscaled, as each asks).
  void SimulateAll(float deltaTime, float unscaledDeltaTime);
  // The registered systems (no gaps outside SimulateAll): what the renderer draws.
  const std::vector<ParticleSystem*>& systems() const { return _systems.items(); }
  // Seeds handed to systems without a seed of their own; restarted with the engine.
  std::uint32_t NextSeed();
  void ResetSeeds() { _seedCounter = 0; }

private:
  LiveList<ParticleSystem> _systems;
  std::uint32_t _seedCounter = 0;
};

}  // namespace Platform

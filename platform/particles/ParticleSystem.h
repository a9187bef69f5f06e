#pragma once
// ParticleSystem: a burst of particles. With the default settings it plays as soon as it is created
// (a copy of a burst template plays on creation), its particles fly, fade and shrink over their lives,
// and when the last one has died the system destroys its object.
//
// The particle step (FramePhase::AfterLateUpdate) advances every playing system. Bursts draw from a
// generator of their own, so effects never change the game's random draws.
#include <cstdint>
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/core/Pool.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Component.h"

namespace Platform {

class ParticleSystem : public Component {
public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& settings) : _settings(settings) {}
  ~ParticleSystem() override;

  ParticleSettings& settings() { return _settings; }
  const ParticleSettings& settings() const { return _settings; }

  // Emits the whole burst now, replacing any particles still alive.
  void Play();
  // Removes every particle and stops; the stop action is not run.
  void Stop();
  bool isPlaying() const { return _playing; }
  // How many times the burst has played.
  int playCount() const { return _playCount; }

  // The live particles; valid until the next step or Play.
  using ParticleList = std::vector<Particle, Detail::PoolAllocator<Particle>>;
  const ParticleList& particles() const { return _particles; }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  // Advances the particles; the particle step calls it for every playing system.
  void Simulate(float deltaTime);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  float NextFloat();  // in [0, 1]
  float Between(float a, float b);
  Vector3 Direction();
  void Emit();
  void Finish();

  ParticleSettings _settings;
  ParticleList _particles;  // from the pools: effects come and go with every coin
  std::uint32_t _random = 0;
  bool _playing = false;
  bool _playedOnAwake = false;
  int _playCount = 0;
  int _slot = -1;
  friend class LiveList<ParticleSystem>;
};

}  // namespace Platform

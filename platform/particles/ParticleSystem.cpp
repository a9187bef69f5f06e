/*
 * Emits a whole burst at once and ages it step by step until the last particle dies, when the stop
 * action runs. Play picks the seed and has Emit fill the list, then Simulate moves, recolours and
 * shrinks the particles, and calls Finish once the list is empty. Being registered and playing are
 * separate states: enabling and disabling only add or remove the system, so a burst cut off
 * halfway keeps its particles and carries on when enabled again.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/ParticleRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

// The registry holds plain pointers, so a system has to be out of it before its memory goes.
ParticleSystem::~ParticleSystem() { ParticleRegistry::Instance().Remove(*this); }

void ParticleSystem::OnEnable() {
  ParticleRegistry::Instance().Add(*this);
  // Playing on awake happens once per system. After a stop action has disabled the object,
  // enabling it again shows nothing until Play is called.
  if (_settings.playOnAwake && !_playedOnAwake) {
    _playedOnAwake = true;
    Play();
  }
}

void ParticleSystem::OnDisable() { ParticleRegistry::Instance().Remove(*this); }

float ParticleSystem::NextFloat() {
  // xorshift32: small, fast and plenty for sparks.
  std::uint32_t x = _random;
  // A zero state would stay zero through all three shifts, so the seed must not be zero.
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  _random = x;
  // The top 24 bits fit a float exactly, and dividing by 16777215 makes both 0 and 1 reachable.
  return static_cast<float>(x >> 8) / static_cast<float>((1u << 24) - 1u);
}

float ParticleSystem::Between(float a, float b) { return a + (b - a) * NextFloat(); }

Vector3 ParticleSystem::Direction() {
  // Uniform over the sphere (or the part of it the shape allows), around local +Y.
  float minY = -1.0f;
  if (_settings.shape == ParticleShape::Hemisphere) minY = 0.0f;
  if (_settings.shape == ParticleShape::Cone) minY = std::cos(glm::radians(std::clamp(_settings.coneAngle, 0.0f, 180.0f)));
  // Equal slices of height cover equal areas of a sphere, so an even draw of y gives even
  // directions. A cone of 25 degrees draws y from about 0.906 to 1, and one of 180 degrees is the
  // full sphere.
  const float y = Between(minY, 1.0f);
  const float around = Between(0.0f, 2.0f * kPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return Vector3(ring * std::cos(around), y, ring * std::sin(around));
}

void ParticleSystem::Emit() {
  const int count = std::max(0, _settings.count);
  _particles.clear();
  _particles.reserve(static_cast<std::size_t>(count));
  // In local space the turn is the identity and the origin zero, so positions stay relative to the
  // object.
  const Quaternion turn = _settings.worldSpace ? transform().rotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  const Vector3 origin = _settings.worldSpace ? transform().position() : Vector3(0.0f);
  for (int i = 0; i < count; ++i) {
    const Vector3 direction = turn * Direction();
    Particle particle;
    particle.position = origin + direction * _settings.radius;
    // Draws come in a fixed order (direction, speed, lifetime); reordering them changes what a
    // given seed looks like.
    particle.velocity = direction * Between(_settings.speedMin, _settings.speedMax);
    particle.lifetime = Between(_settings.lifetimeMin, _settings.lifetimeMax);
    particle.color = _settings.colorStart;
    particle.size = _settings.sizeStart;
    _particles.push_back(particle);
  }
}

void ParticleSystem::Play() {
  // Seeding on each play makes a system with its own seed repeat the same burst.
  _random = _settings.seed != 0 ? _settings.seed : ParticleRegistry::Instance().NextSeed();
  Emit();
  _playing = true;
  ++_playCount;
}

void ParticleSystem::Stop() {
  _particles.clear();
  _playing = false;
}

void ParticleSystem::Simulate(float deltaTime) {
  if (!_playing) return;
  const float dt = std::max(0.0f, deltaTime);
  // With drag 0.5 and a step of 0.1 s, 0.95 of the velocity is kept. The floor at zero makes a
  // long step halt the particle instead of reversing it.
  const float keep = std::max(0.0f, 1.0f - _settings.drag * dt);
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Order does not matter to the renderer: move the last one into the gap.
      p = _particles.back();
      _particles.pop_back();
      // The index stays put, because the particle moved into this place has not been advanced yet.
      continue;
    }
    p.velocity = (p.velocity + _settings.gravity * dt) * keep;
    p.position += p.velocity * dt;
    const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    p.color = glm::mix(_settings.colorStart, _settings.colorEnd, t);
    p.size = _settings.sizeStart + (_settings.sizeEnd - _settings.sizeStart) * t;
    ++i;
  }
  // Comes last, as the stop action may deactivate or destroy the object. A burst with a count of 0
  // ends here on its first step.
  if (_particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  _playing = false;
  switch (_settings.stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleStopAction::Destroy: Destroy(&gameObject()); break;
  }
}

}  // namespace Platform

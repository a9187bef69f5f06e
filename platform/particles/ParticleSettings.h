#pragma once
// ParticleSettings: the designer's description of a burst.
#include <cstdint>

#include "platform/core/Math.h"

namespace Platform {

enum class ParticleShape {
  Sphere,      // every direction
  Hemisphere,  // the upper half around the object's up
  Cone,        // within coneAngle of the object's up
};

enum class ParticleStopAction {
  None,     // stays, ready to be played again
  Disable,  // deactivates its object
  Destroy,  // destroys its object: a burst template's copy removes itself
};

struct ParticleSettings {
  int count = 20;  // emitted at once when the burst plays
  float lifetimeMin = 0.5f;
  float lifetimeMax = 1.0f;
  float speedMin = 1.0f;
  float speedMax = 2.0f;
  float sizeStart = 0.1f;
  float sizeEnd = 0.0f;
  Color colorStart{1.0f};
  Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
  Vector3 gravity{0.0f};     // world units per second², added to the velocity
  float drag = 0.0f;         // share of the velocity lost per second
  ParticleShape shape = ParticleShape::Sphere;
  float coneAngle = 25.0f;   // degrees, for ParticleShape::Cone
  float radius = 0.0f;       // particles start this far out along their direction
  bool playOnAwake = true;
  ParticleStopAction stopAction = ParticleStopAction::Destroy;
  bool worldSpace = true;    // particles stay where they were emitted when the object moves
  bool useUnscaledTime = false;
  std::uint32_t seed = 0;    // 0: each system takes the next seed of the engine's particle sequence
};

}  // namespace Platform

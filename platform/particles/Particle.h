#pragma once
// One live particle of a burst, as the renderer draws it.
#include "platform/core/Math.h"

namespace Platform {

struct Particle {
  Vector3 position{0.0f};  // world space, or the system's local space (ParticleSettings::worldSpace)
  Vector3 velocity{0.0f};
  Color color{1.0f};
  float size = 0.1f;
  float age = 0.0f;       // seconds since it was emitted
  float lifetime = 1.0f;  // seconds it lives
};

}  // namespace Platform

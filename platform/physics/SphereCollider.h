#pragma once
// SphereCollider: a ball of `radius` around `center`; its object's largest scale sizes it.
#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider final : public Collider {
public:
  SphereCollider() = default;
  explicit SphereCollider(float sphereRadius, Vector3 sphereCenter = Vector3(0.0f)) : radius(sphereRadius) {
    center = sphereCenter;
  }

  float radius = 0.5f;

  Geometry::Shape WorldShape() const override;

protected:
  ShapeValues CurrentShapeValues() const override { return ShapeValues{center, Vector3(radius, 0.0f, 0.0f), 0}; }
};

}  // namespace Platform

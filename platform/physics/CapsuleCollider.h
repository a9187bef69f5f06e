#pragma once
// CapsuleCollider: a cylinder with round ends along one local axis (`direction`: 0 = x, 1 = y, 2 = z).
// `height` is the whole length, ends included; a height below twice the radius makes a ball.
#include "platform/physics/Collider.h"

namespace Platform {

class CapsuleCollider final : public Collider {
public:
  CapsuleCollider() = default;
  CapsuleCollider(float capsuleRadius, float capsuleHeight, Vector3 capsuleCenter = Vector3(0.0f))
      : radius(capsuleRadius), height(capsuleHeight) {
    center = capsuleCenter;
  }

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  Geometry::Shape WorldShape() const override;

protected:
  ShapeValues CurrentShapeValues() const override { return ShapeValues{center, Vector3(radius, height, 0.0f), direction}; }
};

}  // namespace Platform

#pragma once
// BoxCollider: a box of `size` around `center`, turned and scaled with its object.
#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider final : public Collider {
public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 boxSize, Vector3 boxCenter = Vector3(0.0f)) : size(boxSize) { center = boxCenter; }

  Vector3 size{1.0f};

  Geometry::Shape WorldShape() const override;

protected:
  ShapeValues CurrentShapeValues() const override { return ShapeValues{center, size, 0}; }
};

}  // namespace Platform

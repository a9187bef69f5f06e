/*
 * Turns radius, height and direction into a world segment with a radius around it.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderPlacement.h"
#include "platform/scene/Transform.h"

namespace Platform {

Geometry::Shape CapsuleCollider::WorldShape() const {
  const Detail::ColliderPlacement placement(transform().localToWorldMatrix());
  const int along = std::clamp(direction, 0, 2);
  const int side1 = (along + 1) % 3;
  const int side2 = (along + 2) % 3;
  // The larger side scale sets the radius, since the cross section has to stay round under uneven
  // scale.
  const float worldRadius = std::fabs(radius) * std::max(placement.scale[side1], placement.scale[side2]);
  const float worldHeight = std::fabs(height) * placement.scale[along];
  // Radius 0.5 and height 2 leave 0.5 each way from the middle. At height 0.5 the result would be
  // negative, so the segment shrinks to a point.
  const float halfSegment = std::max(0.0f, worldHeight * 0.5f - worldRadius);
  const Vector3 mid = placement.Point(center);
  const Vector3 axis = placement.axes[along];

  Geometry::Shape shape;
  shape.kind = Geometry::ShapeKind::Capsule;
  shape.capsule.a = mid - axis * halfSegment;
  shape.capsule.b = mid + axis * halfSegment;
  shape.capsule.radius = worldRadius;
  return shape;
}

}  // namespace Platform

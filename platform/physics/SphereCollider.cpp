/*
 * Builds the world-space sphere from the collider's local centre and radius and its object's
 * transform.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderPlacement.h"
#include "platform/scene/Transform.h"

namespace Platform {

Geometry::Shape SphereCollider::WorldShape() const {
  const Detail::ColliderPlacement placement(transform().localToWorldMatrix());
  Geometry::Shape shape;
  shape.kind = Geometry::ShapeKind::Sphere;
  shape.sphere.center = placement.Point(center);
  const float largest = std::max({placement.scale.x, placement.scale.y, placement.scale.z});
  // The shape stays round under uneven scale: radius 0.5 with scales 1, 3 and 2 gives 1.5.
  shape.sphere.radius = std::fabs(radius) * largest;
  return shape;
}

}  // namespace Platform

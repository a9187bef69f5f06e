/*
 * Builds the oriented world box from the local size and center.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderPlacement.h"
#include "platform/scene/Transform.h"

namespace Platform {

Geometry::Shape BoxCollider::WorldShape() const {
  const Detail::ColliderPlacement placement(transform().localToWorldMatrix());
  Geometry::Shape shape;
  shape.kind = Geometry::ShapeKind::Box;
  shape.box.center = placement.Point(center);
  shape.box.axes = placement.axes;
  // A negative size still gives positive half extents: size -2 at scale 3 gives 3.
  shape.box.halfExtents = glm::abs(size * placement.scale) * 0.5f;
  return shape;
}

}  // namespace Platform

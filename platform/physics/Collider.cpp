/*
 * Keeps each collider's world shape and bounds until its transform or its own values change.
 * Raycasts and bounds queries go through KeepShape, and enabling or disabling moves the collider
 * in or out of the physics world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void Collider::KeepShape() const {
  const std::uint32_t revision = transform().worldRevision();
  const ShapeValues values = CurrentShapeValues();
  // The values are compared because they are public fields that can change without touching the
  // transform's revision. A derived class must report every value its WorldShape uses.
  if (_kept && revision == _keptRevision && values == _keptValues) return;
  _keptShape = WorldShape();
  Geometry::ShapeBounds(_keptShape, _keptMin, _keptMax);
  _keptRevision = revision;
  _keptValues = values;
  _kept = true;
}

const Geometry::Shape& Collider::KeptWorldShape() const {
  KeepShape();
  return _keptShape;
}

void Collider::GetWorldBounds(Vector3& min, Vector3& max) const {
  KeepShape();
  min = _keptMin;
  max = _keptMax;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float distance = 0.0f;
  Vector3 normal(0.0f);
  if (!Geometry::RayShape(ray, KeptWorldShape(), maxDistance, distance, normal)) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  return true;
}

void Collider::OnEnable() { Detail::PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { Detail::PhysicsWorld::Instance().Remove(*this); }

}  // namespace Platform

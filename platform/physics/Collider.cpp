#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void Collider::GetWorldBounds(Vector3& min, Vector3& max) const { Geometry::ShapeBounds(WorldShape(), min, max); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float distance = 0.0f;
  Vector3 normal(0.0f);
  if (!Geometry::RayShape(ray, WorldShape(), maxDistance, distance, normal)) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  return true;
}

void Collider::OnEnable() { Detail::PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { Detail::PhysicsWorld::Instance().Remove(*this); }

}  // namespace Platform

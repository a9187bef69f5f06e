/*
 * Forwards each static call to the one PhysicsWorld instance, so ray queries, the trigger step and
 * the collider count all work on the same collider list; nothing is stored here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

const std::vector<RaycastHit>& Physics::RaycastAll(const Ray& ray, float maxDistance) {
  return Detail::PhysicsWorld::Instance().RaycastAll(ray, maxDistance);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  return Detail::PhysicsWorld::Instance().Raycast(ray, hit, maxDistance);
}

void Physics::UpdateTriggers() { Detail::PhysicsWorld::Instance().UpdateTriggers(); }

int Physics::colliderCount() { return Detail::PhysicsWorld::Instance().colliderCount(); }

}  // namespace Platform

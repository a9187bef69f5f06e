/*
 * Forwards each static call unchanged to the one NavigationWorld instance, the same one that
 * agents register with, so this class holds no state and a mesh built here is the one those agents
 * walk on.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavigationWorld.h"

namespace Platform {

bool NavMesh::Build(const NavMeshBuildSource& source) { return Detail::NavigationWorld::Instance().Build(source); }

void NavMesh::Clear() { Detail::NavigationWorld::Instance().Clear(); }

bool NavMesh::IsBuilt() { return Detail::NavigationWorld::Instance().IsBuilt(); }

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit) {
  return Detail::NavigationWorld::Instance().SamplePosition(point, maxDistance, hit);
}

int NavMesh::polygonCount() { return Detail::NavigationWorld::Instance().polygonCount(); }

int NavMesh::crowdCapacity() { return Detail::NavigationWorld::Instance().crowdCapacity(); }

}  // namespace Platform

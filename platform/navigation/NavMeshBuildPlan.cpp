/*
 * Turns a level's description into the exact numbers Recast works with, by calculation alone.
 * PlanNavMeshBuild cuts the floor polygons into triangles, takes the grid's bounds from their
 * corners, converts the agent's sizes into cells, and then shapes obstacles and costly discs. The
 * order matters at the start, since the bounds are read from the vertices just written. On the
 * floor a Vector2 holds world x and z, so its y is the world's z.
 */
#include "platform/navigation/NavMeshBuildPlan.h"

#include <algorithm>
#include <cmath>

namespace Platform::Detail {

namespace {

// Twice the signed area of the triangle o, a, b: positive when it runs counter-clockwise, 0 when
// the points are in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // For a counter-clockwise triangle: on the inner side of all three edges (edges included).
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Works on a ring of corner indices rather than on the points, so the triples it appends refer to
// the caller's polygon whichever way that was wound. Fewer than three corners append nothing.
void TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& triangles) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return;
  float area = 0.0f;
  // The sum is twice the polygon's signed area; its sign gives the winding, and a negative one
  // reverses the ring.
  for (int i = 0; i < n; ++i) area += Cross(Vector2(0.0f), polygon[static_cast<std::size_t>(i)], polygon[static_cast<std::size_t>((i + 1) % n)]);
  std::vector<int> ring(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = area >= 0.0f ? i : n - 1 - i;  // counter-clockwise
  auto at = [&](int k) { return polygon[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };

  // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three are left.
  int guard = 0;
  // Each pass removes one corner or leaves the loop, so n - 3 passes are enough and the guard is
  // just an upper bound.
  while (ring.size() > 3 && guard++ < n * n) {
    const int m = static_cast<int>(ring.size());
    bool cut = false;
    for (int k = 0; k < m && !cut; ++k) {
      const int prev = (k + m - 1) % m;
      const int next = (k + 1) % m;
      const Vector2 a = at(prev), b = at(k), c = at(next);
      if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (int q = 0; q < m && empty; ++q) {
        if (q == prev || q == k || q == next) continue;
        // Edges count as inside, so a corner that merely touches the candidate triangle also
        // prevents the cut.
        if (InTriangle(at(q), a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ring[static_cast<std::size_t>(prev)], ring[static_cast<std::size_t>(k)],
                                         ring[static_cast<std::size_t>(next)]});
      // m, prev and next are out of date after this, so the cut must end the inner loop.
      ring.erase(ring.begin() + k);
      cut = true;
    }
    if (!cut) break;  // not a simple polygon: keep what was cut
  }
  // A flat remainder is dropped, and a ring left larger by an early break adds nothing more.
  if (ring.size() == 3 && Cross(at(0), at(1), at(2)) > 0.0f) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

bool PlanNavMeshBuild(const NavMeshBuildSource& source, NavMeshBuildPlan& plan, std::string& error) {
  const float cs = source.cellSize;
  const float ch = cs * 0.5f;
  // Written as a negation so that a NaN cell size is refused too.
  if (!(cs > 0.0f) || source.agentHeight <= 0.0f || source.agentRadius < 0.0f) {
    error = "navmesh: cell size and agent height must be positive, agent radius not negative";
    return false;
  }

  // The floor is laid one cell height low: Recast puts the walkable surface on top of the cells it
  // fills, so the mesh then lies on the floor itself.
  const float floorY = source.floorHeight;
  std::vector<float>& verts = plan.verts;
  std::vector<int>& tris = plan.tris;
  verts.clear();
  tris.clear();
  for (const auto& polygon : source.walkablePolygons) {
    // Triangles come back numbered within their own polygon. If an earlier polygon put 4 corners
    // in verts, corner 1 of this one is vertex 5.
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vector2& p : polygon) verts.insert(verts.end(), {p.x, floorY - ch, p.y});
    std::vector<int> local;
    TriangulatePolygon(polygon, local);
    for (std::size_t t = 0; t + 2 < local.size(); t += 3) {
      // Recast counts a triangle walkable when it faces up: (b - a) x (c - a) must point to +y.
      const Vector2 a = polygon[static_cast<std::size_t>(local[t])];
      const Vector2 b = polygon[static_cast<std::size_t>(local[t + 1])];
      const Vector2 c = polygon[static_cast<std::size_t>(local[t + 2])];
      // The y component of that cross product. For a (0,0), b (1,0), c (0,1) it is -1, so b and c
      // are swapped: counter-clockwise in (x, z) faces down in a world with y up.
      const float up = (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
      if (up >= 0.0f) {
        tris.insert(tris.end(), {base + local[t], base + local[t + 1], base + local[t + 2]});
      } else {
        tris.insert(tris.end(), {base + local[t], base + local[t + 2], base + local[t + 1]});
      }
    }
  }
  if (tris.empty()) {
    error = "navmesh: the walkable area is empty";
    return false;
  }

  // The corners' bounds, widened by a cell across the floor and over the agents and obstacles.
  const int nverts = static_cast<int>(verts.size() / 3);
  // Having at least one triangle guarantees a first vertex to start from.
  for (int k = 0; k < 3; ++k) plan.bmin[k] = plan.bmax[k] = verts[static_cast<std::size_t>(k)];
  for (int i = 1; i < nverts; ++i) {
    for (int k = 0; k < 3; ++k) {
      const float v = verts[static_cast<std::size_t>(i * 3 + k)];
      plan.bmin[k] = std::min(plan.bmin[k], v);
      plan.bmax[k] = std::max(plan.bmax[k], v);
    }
  }
  float top = floorY + source.agentHeight;
  for (const auto& o : source.obstacles) top = std::max(top, o.center.y + o.size.y * 0.5f);
  plan.bmin[0] -= cs;
  plan.bmin[2] -= cs;
  plan.bmax[0] += cs;
  plan.bmax[2] += cs;
  // Room below the floor: with cells 0.1 high and the floor at 0, the grid starts at -0.4 and the
  // triangles lie at -0.1.
  plan.bmin[1] = floorY - 4.0f * ch;
  plan.bmax[1] = top + 1.0f;
  // Adding 0.5 rounds to the nearest whole cell. A floor 10 wide with cells of 0.2 spans 10.4
  // after widening, which gives 52.
  plan.width = static_cast<int>((plan.bmax[0] - plan.bmin[0]) / cs + 0.5f);
  plan.height = static_cast<int>((plan.bmax[2] - plan.bmin[2]) / cs + 0.5f);

  plan.cellSize = cs;
  plan.cellHeight = ch;
  plan.walkableSlopeAngle = 45.0f;
  // Height and radius round up so that clearance is not underestimated, climb rounds down so that
  // no higher step is allowed. With cells 0.5 wide and 0.25 high, a height of 1.8 becomes 8, a
  // climb of 0.4 becomes 1 and a radius of 0.3 becomes 1.
  plan.walkableHeight = static_cast<int>(std::ceil(source.agentHeight / ch));
  plan.walkableClimb = static_cast<int>(std::floor(source.agentClimb / ch));
  plan.walkableRadius = static_cast<int>(std::ceil(source.agentRadius / cs));
  // Edges of up to 12 world units, counted in cells: 24 for a cell size of 0.5.
  plan.maxEdgeLen = static_cast<int>(12.0f / cs);
  plan.maxSimplificationError = 1.3f;
  plan.minRegionArea = 4;
  plan.mergeRegionArea = 400;
  plan.maxVertsPerPoly = 6;
  plan.detailSampleDist = cs * 6.0f;
  plan.detailSampleMaxError = ch;

  plan.obstacles.clear();
  for (const auto& o : source.obstacles) {
    const float yaw = glm::radians(o.yawDegrees);
    // At a yaw of 90 degrees local x points to world -z and local z to world x.
    const Vector2 ax(std::cos(yaw), -std::sin(yaw));  // the box's local x on the floor (x, z)
    const Vector2 az(std::sin(yaw), std::cos(yaw));   // its local z
    const Vector2 c(o.center.x, o.center.z);
    const Vector2 hx = ax * (o.size.x * 0.5f);
    const Vector2 hz = az * (o.size.z * 0.5f);
    // In order around the outline; swapping two neighbours would make the shape cross itself.
    const Vector2 corners[4] = {c - hx - hz, c + hx - hz, c + hx + hz, c - hx + hz};
    NavMeshBuildPlan::Footprint footprint;
    for (int i = 0; i < 4; ++i) {
      footprint.corners[i * 3 + 0] = corners[i].x;
      footprint.corners[i * 3 + 1] = o.center.y;
      footprint.corners[i * 3 + 2] = corners[i].y;
    }
    // Reaching down by the climb height lets a slightly raised box still cover the floor: with its
    // underside at 0.3 and a climb of 0.4, hmin is -0.1.
    footprint.hmin = o.center.y - o.size.y * 0.5f - source.agentClimb;
    footprint.hmax = o.center.y + o.size.y * 0.5f;
    plan.obstacles.push_back(footprint);
  }

  plan.costly.clear();
  for (const auto& d : source.costlyDiscs) {
    NavMeshBuildPlan::Cylinder cylinder;
    cylinder.base[0] = d.centerXZ.x;
    // The cylinder brackets the floor: with cells 0.1 high, a climb of 0.4 and the floor at 0, it
    // runs from -0.2 to 0.6.
    cylinder.base[1] = floorY - 2.0f * ch;
    cylinder.base[2] = d.centerXZ.y;
    cylinder.radius = std::max(0.0f, d.radius);
    cylinder.height = 4.0f * ch + source.agentClimb;
    plan.costly.push_back(cylinder);
  }
  // Crowd::Build applies this limit, and those on maxAgents and maxAgentRadius below, directly to
  // the source, so a change here must be made there as well.
  plan.costlyCost = std::max(1.0f, source.costlyDiscCost);

  plan.agentHeight = source.agentHeight;
  plan.agentRadius = source.agentRadius;
  plan.agentClimb = source.agentClimb;
  plan.maxAgents = std::max(1, source.maxAgents);
  plan.maxAgentRadius = std::max(1.0f, source.agentRadius * 4.0f);
  return true;
}

}  // namespace Platform::Detail

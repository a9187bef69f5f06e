#include "platform/navigation/NavMeshBuilder.h"

#include <Recast.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Platform::Detail {

namespace {

constexpr unsigned short kWalkableFlag = 1;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // For a counter-clockwise triangle: on the inner side of all three edges (edges included).
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

}  // namespace

void TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& triangles) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return;
  float area = 0.0f;
  for (int i = 0; i < n; ++i) area += Cross(Vector2(0.0f), polygon[static_cast<std::size_t>(i)], polygon[static_cast<std::size_t>((i + 1) % n)]);
  std::vector<int> ring(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = area >= 0.0f ? i : n - 1 - i;  // counter-clockwise
  auto at = [&](int k) { return polygon[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };

  // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three are left.
  int guard = 0;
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
        if (InTriangle(at(q), a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.insert(triangles.end(), {ring[static_cast<std::size_t>(prev)], ring[static_cast<std::size_t>(k)],
                                         ring[static_cast<std::size_t>(next)]});
      ring.erase(ring.begin() + k);
      cut = true;
    }
    if (!cut) break;  // not a simple polygon: keep what was cut
  }
  if (ring.size() == 3 && Cross(at(0), at(1), at(2)) > 0.0f) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

bool BuildNavMeshData(const NavMeshBuildSource& source, NavMeshData& out, std::string& error) {
  const float cs = source.cellSize;
  const float ch = cs * 0.5f;
  if (!(cs > 0.0f) || source.agentHeight <= 0.0f || source.agentRadius < 0.0f) {
    error = "navmesh: cell size and agent height must be positive, agent radius not negative";
    return false;
  }

  // The floor is laid one cell height low: Recast puts the walkable surface on top of the cells it
  // fills, so the mesh then lies on the floor itself.
  const float floorY = source.floorHeight;
  std::vector<float> verts;
  std::vector<int> tris;
  for (const auto& polygon : source.walkablePolygons) {
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vector2& p : polygon) verts.insert(verts.end(), {p.x, floorY - ch, p.y});
    std::vector<int> local;
    TriangulatePolygon(polygon, local);
    for (std::size_t t = 0; t + 2 < local.size(); t += 3) {
      // Recast counts a triangle walkable when it faces up: (b - a) x (c - a) must point to +y.
      const Vector2 a = polygon[static_cast<std::size_t>(local[t])];
      const Vector2 b = polygon[static_cast<std::size_t>(local[t + 1])];
      const Vector2 c = polygon[static_cast<std::size_t>(local[t + 2])];
      const float up = (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
      if (up >= 0.0f) {
        tris.insert(tris.end(), {base + local[t], base + local[t + 1], base + local[t + 2]});
      } else {
        tris.insert(tris.end(), {base + local[t], base + local[t + 2], base + local[t + 1]});
      }
    }
  }
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);
  if (ntris == 0) {
    error = "navmesh: the walkable area is empty";
    return false;
  }

  float bmin[3];
  float bmax[3];
  rcCalcBounds(verts.data(), nverts, bmin, bmax);
  float top = floorY + source.agentHeight;
  for (const auto& o : source.obstacles) top = std::max(top, o.center.y + o.size.y * 0.5f);
  bmin[0] -= cs;
  bmin[2] -= cs;
  bmax[0] += cs;
  bmax[2] += cs;
  bmin[1] = floorY - 4.0f * ch;
  bmax[1] = top + 1.0f;

  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = 45.0f;
  cfg.walkableHeight = static_cast<int>(std::ceil(source.agentHeight / ch));
  cfg.walkableClimb = static_cast<int>(std::floor(source.agentClimb / ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(source.agentRadius / cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cs * 6.0f;
  cfg.detailSampleMaxError = ch;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "navmesh: out of memory for the height field";
    return false;
  }
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
    error = "navmesh: rasterising the floor failed";
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "navmesh: building the compact height field failed";
    return false;
  }
  // Obstacles are cut out before the edges are eroded, so agents keep their radius from them too.
  for (const auto& o : source.obstacles) {
    const float yaw = glm::radians(o.yawDegrees);
    const Vector2 ax(std::cos(yaw), -std::sin(yaw));  // the box's local x on the floor (x, z)
    const Vector2 az(std::sin(yaw), std::cos(yaw));   // its local z
    const Vector2 c(o.center.x, o.center.z);
    const Vector2 hx = ax * (o.size.x * 0.5f);
    const Vector2 hz = az * (o.size.z * 0.5f);
    const Vector2 corners[4] = {c - hx - hz, c + hx - hz, c + hx + hz, c - hx + hz};
    float footprint[12];
    for (int i = 0; i < 4; ++i) {
      footprint[i * 3 + 0] = corners[i].x;
      footprint[i * 3 + 1] = o.center.y;
      footprint[i * 3 + 2] = corners[i].y;
    }
    const float hmin = o.center.y - o.size.y * 0.5f - source.agentClimb;
    const float hmax = o.center.y + o.size.y * 0.5f;
    rcMarkConvexPolyArea(&ctx, footprint, 4, hmin, hmax, RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "navmesh: building regions failed";
    return false;
  }
  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    error = "navmesh: building contours failed";
    return false;
  }
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    error = "navmesh: building polygons failed";
    return false;
  }
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    error = "navmesh: building the detail mesh failed";
    return false;
  }
  if (pmesh->npolys == 0) {
    error = "navmesh: nothing is walkable (the area is narrower than an agent, or covered by obstacles)";
    return false;
  }
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.walkableHeight = source.agentHeight;
  params.walkableRadius = source.agentRadius;
  params.walkableClimb = source.agentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    error = "navmesh: creating the Detour data failed";
    return false;
  }
  out.polygonCount = pmesh->npolys;
  return true;
}

}  // namespace Platform::Detail

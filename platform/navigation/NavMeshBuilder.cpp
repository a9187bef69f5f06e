/*
 * Runs the Recast pipeline over a planned floor and packs the result into one block of Detour
 * data. The plan supplies triangles, obstacle footprints and costly cylinders; these become a
 * height field, then a compact one, regions, contours, polygons and a detail mesh, each stage
 * reading the one before. Area marks steer it: obstacles are removed, edges eroded and costly
 * patches marked before regions are formed. A failing stage sets the error and returns, and the
 * owning pointers free the intermediate meshes on every way out.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <Recast.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Platform::Detail {

namespace {

// Set on each polygon agents may use; Detour's default query filter passes over polygons whose
// flags are 0.
constexpr unsigned short kWalkableFlag = 1;

// One deleter for all five Recast types: the overload picks the matching free function, as Recast
// objects must go back through its own allocator.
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

bool BuildNavMeshData(const NavMeshBuildSource& source, NavMeshData& out, std::string& error) {
  NavMeshBuildPlan plan;
  if (!PlanNavMeshBuild(source, plan, error)) return false;
  const std::vector<float>& verts = plan.verts;
  const std::vector<int>& tris = plan.tris;
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);

  // Heights, climb, radius and edge length are counted in cells here, whereas the Detour
  // parameters further down take the agent's size in world units.
  rcConfig cfg{};
  cfg.cs = plan.cellSize;
  cfg.ch = plan.cellHeight;
  cfg.walkableSlopeAngle = plan.walkableSlopeAngle;
  cfg.walkableHeight = plan.walkableHeight;
  cfg.walkableClimb = plan.walkableClimb;
  cfg.walkableRadius = plan.walkableRadius;
  cfg.maxEdgeLen = plan.maxEdgeLen;
  cfg.maxSimplificationError = plan.maxSimplificationError;
  cfg.minRegionArea = plan.minRegionArea;
  cfg.mergeRegionArea = plan.mergeRegionArea;
  cfg.maxVertsPerPoly = plan.maxVertsPerPoly;
  cfg.detailSampleDist = plan.detailSampleDist;
  cfg.detailSampleMaxError = plan.detailSampleMaxError;
  rcVcopy(cfg.bmin, plan.bmin);
  rcVcopy(cfg.bmax, plan.bmax);
  cfg.width = plan.width;
  cfg.height = plan.height;

  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "navmesh: out of memory for the height field";
    return false;
  }
  // Areas start at 0, Recast's unwalkable area; the marking below raises only triangles no steeper
  // than the slope limit, judged by their normals, so the winding of the triangles matters.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
    error = "navmesh: rasterising the floor failed";
    return false;
  }
  // This order matters: the first filter can make low spans walkable again, and the second then
  // takes out those without enough headroom for an agent.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "navmesh: building the compact height field failed";
    return false;
  }
  // Obstacles are cut out before the edges are eroded, so agents keep their radius from them too.
  for (const NavMeshBuildPlan::Footprint& o : plan.obstacles) {
    // Only cells whose floor lies between hmin and hmax are cut, so a box hanging above that range
    // leaves the floor under it walkable.
    rcMarkConvexPolyArea(&ctx, o.corners, 4, o.hmin, o.hmax, RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
    error = "navmesh: building regions failed";
    return false;
  }
  // Costly patches after the erosion, so they never give back a cell the edges or obstacles took
  // (Recast leaves unwalkable cells as they are), and before the regions, which follow the areas.
  for (const NavMeshBuildPlan::Cylinder& c : plan.costly) rcMarkCylinderArea(&ctx, c.base, c.radius, c.height, CostlyArea, *chf);
  // The regions grow out of the distance field, so it has to be built first, and after the last
  // change to the areas. The border is 0 because the mesh is a single tile with no neighbours to
  // stitch.
  if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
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
  // Recast leaves the polygon flags at 0, so without this loop queries would find no polygon to
  // stand on.
  for (int i = 0; i < pmesh->npolys; ++i) {
    const bool walkable = pmesh->areas[i] == RC_WALKABLE_AREA || pmesh->areas[i] == CostlyArea;
    pmesh->flags[i] = walkable ? kWalkableFlag : 0;
  }

  // The parameters only borrow the arrays of pmesh and dmesh; Detour copies them into its own
  // block, so both may be freed on return.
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

// The browser's navigation: the level's navmesh built with Recast and the walking agents in a
// DetourCrowd, both from the recast-navigation wasm module (the same library the desktop links).
// The engine talks to it through flat arrays of floats: one call builds the mesh, one call a frame
// hands over every walking agent's settings, steps the crowd and reads every position back.
//
// createNavigationBridge(recast) is called once the module has loaded; everything the bridge needs
// per frame is allocated here, so a frame allocates nothing.
function createNavigationBridge(R) {
  'use strict';

  // Laid out as the engine's browser Crowd (web/Crowd.cpp) hands them over and reads them back.
  const SETTINGS = {
    cs: 0, ch: 1, slope: 2, walkableHeight: 3, walkableClimb: 4, walkableRadius: 5, maxEdgeLen: 6,
    maxSimplificationError: 7, minRegionArea: 8, mergeRegionArea: 9, maxVertsPerPoly: 10,
    detailSampleDist: 11, detailSampleMaxError: 12, bmin: 13, bmax: 16, width: 19, height: 20,
    agentHeight: 21, agentRadius: 22, agentClimb: 23, maxAgents: 24, maxAgentRadius: 25,
  };
  const OBSTACLE_STRIDE = 14;  // four (x, y, z) corners of the footprint, then hmin, hmax
  const COSTLY_STRIDE = 5;     // the base's centre (x, y, z), radius, height
  const COSTLY_AREA = 1;       // as NavMeshBuildPlan.h's CostlyArea
  const IN_STRIDE = 7;         // crowd index, priority, speed, acceleration, radius, height, stopping distance
  const OUT_STRIDE = 14;       // see writeAgent
  const MAX_CORNERS = 128;
  const MAX_PATH = 256;        // DetourCrowd's corridor length

  // Build failures, in the order of the build's steps; the engine turns them into its messages.
  const BUILD_ERRORS = {
    heightfield: -1, rasterise: -2, compact: -3, regions: -4, contours: -5, polygons: -6, detail: -7,
    nothingWalkable: -8, detourData: -9, detourRefused: -10, queryOrCrowd: -11, crowdLayout: -13,
  };

  const WALKABLE_FLAG = 1;
  // DetourCrowd's update flags (the module does not export them).
  const ANTICIPATE_TURNS = 1;
  const OBSTACLE_AVOIDANCE = 2;
  const SEPARATION = 4;
  const OPTIMIZE_VIS = 8;
  const OPTIMIZE_TOPO = 16;
  // No shortcuts by sight: Detour's ray takes no account of what an area costs (as the desktop's Crowd).
  const BASE_FLAGS = ANTICIPATE_TURNS | OPTIMIZE_TOPO;
  const GIVE_WAY_FLAGS = OBSTACLE_AVOIDANCE | SEPARATION;
  const AVOIDANCE_PRESET = 1;  // medium quality
  const STRAIGHTPATH_END = R.DT_STRAIGHTPATH_END;

  // The engine reads the crowd's states by Detour's own numbers.
  const expected = {
    DT_CROWDAGENT_STATE_INVALID: 0, DT_CROWDAGENT_STATE_WALKING: 1, DT_CROWDAGENT_TARGET_NONE: 0,
    DT_CROWDAGENT_TARGET_FAILED: 1, DT_CROWDAGENT_TARGET_VALID: 2, DT_CROWDAGENT_TARGET_REQUESTING: 3,
    DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE: 4, DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: 5,
  };
  for (const name of Object.keys(expected)) {
    if (R[name] !== expected[name]) throw new Error('navigation: ' + name + ' is ' + R[name] + ', not ' + expected[name]);
  }
  for (const name of ['DT_STRAIGHTPATH_END', 'RC_CONTOUR_TESS_WALL_EDGES']) {
    if (typeof R[name] !== 'number') throw new Error('navigation: the module has no ' + name);
  }

  const recast = new R.Recast();
  const meshBuilder = new R.DetourNavMeshBuilder();
  const filter = new R.dtQueryFilter();
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);

  // Scratch objects of the module, reused by every call.
  const scratchParams = new R.dtCrowdAgentParams();
  const polyRef = new R.UnsignedIntRef();
  const nearestPoint = new R.Vec3();
  const overPoly = new R.BoolRef();
  const straightVerts = new R.FloatArray();
  straightVerts.resize(MAX_CORNERS * 3);
  const straightFlags = new R.UnsignedCharArray();
  straightFlags.resize(MAX_CORNERS);
  const straightRefs = new R.UnsignedIntArray();
  straightRefs.resize(MAX_CORNERS);
  const straightCount = new R.IntRef();
  const corridorPolys = new R.UnsignedIntArray();
  corridorPolys.resize(MAX_PATH);
  const point = [0, 0, 0];
  const extents = [0, 0, 0];
  const endPoint = [0, 0, 0];

  let navMesh = null;
  let query = null;
  let crowd = null;
  let agents = [];           // crowd index -> the module's dtCrowdAgent, while in the crowd
  let priorities = null;     // crowd index -> avoidance priority handed over this frame
  let pushed = null;         // crowd index -> the settings last given to the crowd (6 each)
  let corridorOffset = 0;    // where a dtCrowdAgent keeps its corridor, in bytes

  function heapOf(object) { return R.getPointer(object); }

  function free() {
    if (crowd) R.destroy(crowd);
    if (query) R.destroy(query);
    if (navMesh) R.destroy(navMesh);
    crowd = null;
    query = null;
    navMesh = null;
    agents = [];
  }

  function floatArray(values) {
    const a = new R.FloatArray();
    a.copy(values, values.length);
    return a;
  }

  function intArray(values) {
    const a = new R.IntArray();
    a.copy(values, values.length);
    return a;
  }

  // The Recast steps of the desktop builder, with the same settings, into Detour data.
  function buildData(s, verts, tris, obstacles, costly) {
    const nverts = verts.length / 3;
    const ntris = tris.length / 3;
    const ctx = new R.rcContext();
    const vertArray = floatArray(verts);
    const triArray = intArray(tris);
    const areas = new R.UnsignedCharArray();
    const owned = [];
    const cleanup = () => {
      for (let i = 0; i < owned.length; ++i) owned[i]();
      vertArray.free();
      triArray.free();
      areas.free();
      R.destroy(vertArray);
      R.destroy(triArray);
      R.destroy(areas);
      R.destroy(ctx);
    };
    const fail = (code) => { cleanup(); return {error: code}; };
    const bmin = [s[SETTINGS.bmin], s[SETTINGS.bmin + 1], s[SETTINGS.bmin + 2]];
    const bmax = [s[SETTINGS.bmax], s[SETTINGS.bmax + 1], s[SETTINGS.bmax + 2]];
    const cs = s[SETTINGS.cs];
    const ch = s[SETTINGS.ch];
    const walkableHeight = s[SETTINGS.walkableHeight];
    const walkableClimb = s[SETTINGS.walkableClimb];

    const solid = recast.allocHeightfield();
    owned.push(() => recast.freeHeightfield(solid));
    if (!recast.createHeightfield(ctx, solid, s[SETTINGS.width], s[SETTINGS.height], bmin, bmax, cs, ch)) {
      return fail(BUILD_ERRORS.heightfield);
    }
    areas.resize(ntris);
    for (let i = 0; i < ntris; ++i) areas.set(i, 0);
    recast.markWalkableTriangles(ctx, s[SETTINGS.slope], vertArray, nverts, triArray, ntris, areas);
    if (!recast.rasterizeTriangles(ctx, vertArray, nverts, triArray, areas, ntris, solid, walkableClimb)) {
      return fail(BUILD_ERRORS.rasterise);
    }
    recast.filterLowHangingWalkableObstacles(ctx, walkableClimb, solid);
    recast.filterWalkableLowHeightSpans(ctx, walkableHeight, solid);

    const chf = recast.allocCompactHeightfield();
    owned.push(() => recast.freeCompactHeightfield(chf));
    if (!recast.buildCompactHeightfield(ctx, walkableHeight, walkableClimb, solid, chf)) {
      return fail(BUILD_ERRORS.compact);
    }
    // Obstacles are cut out before the edges are eroded, so agents keep their radius from them too.
    for (let o = 0; o + OBSTACLE_STRIDE <= obstacles.length; o += OBSTACLE_STRIDE) {
      const footprint = floatArray(Array.from(obstacles.subarray(o, o + 12)));
      recast.markConvexPolyArea(ctx, footprint, 4, obstacles[o + 12], obstacles[o + 13], 0, chf);
      footprint.free();
      R.destroy(footprint);
    }
    if (!recast.erodeWalkableArea(ctx, s[SETTINGS.walkableRadius], chf)) return fail(BUILD_ERRORS.regions);
    // Costly patches after the erosion and before the regions, as the desktop builder.
    for (let c = 0; c + COSTLY_STRIDE <= costly.length; c += COSTLY_STRIDE) {
      recast.markCylinderArea(ctx, [costly[c], costly[c + 1], costly[c + 2]], costly[c + 3], costly[c + 4], COSTLY_AREA, chf);
    }
    if (!recast.buildDistanceField(ctx, chf) ||
        !recast.buildRegions(ctx, chf, 0, s[SETTINGS.minRegionArea], s[SETTINGS.mergeRegionArea])) {
      return fail(BUILD_ERRORS.regions);
    }
    const cset = recast.allocContourSet();
    owned.push(() => recast.freeContourSet(cset));
    if (!recast.buildContours(ctx, chf, s[SETTINGS.maxSimplificationError], s[SETTINGS.maxEdgeLen], cset,
                              R.RC_CONTOUR_TESS_WALL_EDGES)) {
      return fail(BUILD_ERRORS.contours);
    }
    const pmesh = recast.allocPolyMesh();
    owned.push(() => recast.freePolyMesh(pmesh));
    if (!recast.buildPolyMesh(ctx, cset, s[SETTINGS.maxVertsPerPoly], pmesh)) return fail(BUILD_ERRORS.polygons);
    const dmesh = recast.allocPolyMeshDetail();
    owned.push(() => recast.freePolyMeshDetail(dmesh));
    if (!recast.buildPolyMeshDetail(ctx, pmesh, chf, s[SETTINGS.detailSampleDist], s[SETTINGS.detailSampleMaxError],
                                    dmesh)) {
      return fail(BUILD_ERRORS.detail);
    }
    const polygons = pmesh.get_npolys();
    if (polygons === 0) return fail(BUILD_ERRORS.nothingWalkable);
    const walkableArea = recast.get_WALKABLE_AREA();
    for (let i = 0; i < polygons; ++i) {
      const area = pmesh.get_areas(i);
      pmesh.set_flags(i, area === walkableArea || area === COSTLY_AREA ? WALKABLE_FLAG : 0);
    }

    const params = new R.dtNavMeshCreateParams();
    meshBuilder.setPolyMeshCreateParams(params, pmesh);
    meshBuilder.setPolyMeshDetailCreateParams(params, dmesh);
    params.set_walkableHeight(s[SETTINGS.agentHeight]);
    params.set_walkableRadius(s[SETTINGS.agentRadius]);
    params.set_walkableClimb(s[SETTINGS.agentClimb]);
    params.set_cs(cs);
    params.set_ch(ch);
    params.set_buildBvTree(true);
    const result = meshBuilder.createNavMeshData(params);
    R.destroy(params);
    if (!result.get_success()) return fail(BUILD_ERRORS.detourData);
    cleanup();
    return {data: result.get_navMeshData(), polygons};
  }

  function setAvoidancePresets() {
    // As in Detour's examples: 0 low, 1 medium, 2 good, 3 high.
    const presets = [[5, 2, 1], [5, 2, 2], [7, 2, 3], [7, 3, 3]];
    const base = crowd.getObstacleAvoidanceParams(0);
    const p = new R.dtObstacleAvoidanceParams();
    for (let i = 0; i < 4; ++i) {
      p.set_velBias(0.5);
      p.set_weightDesVel(base.get_weightDesVel());
      p.set_weightCurVel(base.get_weightCurVel());
      p.set_weightSide(base.get_weightSide());
      p.set_weightToi(base.get_weightToi());
      p.set_horizTime(base.get_horizTime());
      p.set_gridSize(base.get_gridSize());
      p.set_adaptiveDivs(presets[i][0]);
      p.set_adaptiveRings(presets[i][1]);
      p.set_adaptiveDepth(presets[i][2]);
      crowd.setObstacleAvoidanceParams(i, p);
    }
    R.destroy(p);
  }

  // Where the corridor sits inside a dtCrowdAgent, and that its path has the expected room: the
  // module offers no accessor for the corridor's polygons, which the straight path is found along.
  function findCorridorLayout() {
    const probe = crowd.getAgent(0);
    corridorOffset = heapOf(probe.get_corridor()) - heapOf(probe);
    const maxPath = R.HEAP32[(heapOf(probe.get_corridor()) + 32) >> 2];
    return corridorOffset > 0 && maxPath === MAX_PATH;
  }

  // Builds the mesh, its query and the crowd; returns the polygon count, or a negative error.
  // bounds receives the mesh's bmin and bmax.
  function build(settings, verts, tris, obstacles, costly, costlyCost, bounds) {
    free();
    const built = buildData(settings, verts, tris, obstacles, costly);
    if (built.error) return built.error;
    navMesh = new R.NavMesh();
    if (!navMesh.initSolo(built.data)) {
      free();
      return BUILD_ERRORS.detourRefused;
    }
    query = new R.NavMeshQuery();
    crowd = new R.dtCrowd();
    const maxAgents = Math.max(1, settings[SETTINGS.maxAgents]);
    if ((query.init(navMesh, 4096) & 0x80000000) !== 0 ||
        !crowd.init(maxAgents, settings[SETTINGS.maxAgentRadius], navMesh.getNavMesh())) {
      free();
      return BUILD_ERRORS.queryOrCrowd;
    }
    if (!findCorridorLayout()) {
      free();
      return BUILD_ERRORS.crowdLayout;
    }
    setAvoidancePresets();
    filter.setAreaCost(COSTLY_AREA, costlyCost);
    crowd.getEditableFilter(0).setAreaCost(COSTLY_AREA, costlyCost);
    agents = new Array(maxAgents).fill(null);
    priorities = new Float32Array(maxAgents);
    pushed = new Float32Array(maxAgents * 6);
    const header = navMesh.getTile(0).get_header();
    for (let i = 0; i < 3; ++i) {
      bounds[i] = header.get_bmin(i);
      bounds[3 + i] = header.get_bmax(i);
    }
    return built.polygons;
  }

  function clear() { free(); }

  function crowdCapacity() { return crowd ? crowd.getAgentCount() : 0; }

  // The walkable point nearest (x, y, z) within the box of half size (ex, ey, ez): out gets it, and
  // its polygon is returned (0 when there is none).
  function nearest(x, y, z, ex, ey, ez, out) {
    if (!query) return 0;
    point[0] = x; point[1] = y; point[2] = z;
    extents[0] = ex; extents[1] = ey; extents[2] = ez;
    polyRef.set_value(0);
    const status = query.findNearestPoly(point, extents, filter, polyRef, nearestPoint, overPoly);
    if ((status & 0x80000000) !== 0 || polyRef.get_value() === 0) return 0;
    out[0] = nearestPoint.get_x();
    out[1] = nearestPoint.get_y();
    out[2] = nearestPoint.get_z();
    return polyRef.get_value();
  }

  function fillParams(speed, acceleration, radius, height, flags, separation) {
    scratchParams.set_radius(radius);
    scratchParams.set_height(height);
    scratchParams.set_maxAcceleration(acceleration);
    scratchParams.set_maxSpeed(speed);
    scratchParams.set_collisionQueryRange(radius * 12);
    scratchParams.set_pathOptimizationRange(radius * 30);
    scratchParams.set_separationWeight(separation);
    scratchParams.set_updateFlags(flags);
    scratchParams.set_obstacleAvoidanceType(AVOIDANCE_PRESET);
    scratchParams.set_queryFilterType(0);
  }

  // Adds an agent standing at (x, y, z) (a walkable point); its crowd index, or -1 when full.
  function addAgent(x, y, z, speed, acceleration, radius, height) {
    if (!crowd) return -1;
    point[0] = x; point[1] = y; point[2] = z;
    fillParams(speed, acceleration, radius, height, BASE_FLAGS | GIVE_WAY_FLAGS, 1);
    const index = crowd.addAgent(point, scratchParams);
    if (index < 0) return -1;
    agents[index] = crowd.getEditableAgent(index);
    pushed.fill(-1, index * 6, index * 6 + 6);
    return index;
  }

  function removeAgent(index) {
    if (!crowd || index < 0 || index >= agents.length || !agents[index]) return;
    crowd.removeAgent(index);
    agents[index] = null;
  }

  // Sends agent `index` to the walkable point (x, y, z) on polygon `ref`, as found by nearest().
  function requestMove(index, ref, x, y, z) {
    if (!crowd || !agents[index]) return false;
    endPoint[0] = x; endPoint[1] = y; endPoint[2] = z;
    return crowd.requestMoveTarget(index, ref >>> 0, endPoint);
  }

  // The arithmetic below is single precision, step by step (Math.fround after each operation), so
  // the decisions come out as the desktop's float code makes them.
  const f = Math.fround;

  // Detour's dtVdist2D. (Math.hypot would allocate its arguments each call.)
  function dist2D(ax, az, bx, bz) {
    const dx = f(bx - ax);
    const dz = f(bz - az);
    return f(Math.sqrt(f(f(dx * dx) + f(dz * dz))));
  }

  // Gives an agent its settings for this frame: it gives way to the agents near it that matter as
  // much or more and walks straight past the others; on the last stretch it walks straight in.
  function pushParameters(a, index, speed, acceleration, radius, height, stopping) {
    const priority = priorities[index];
    const n = a.get_ncorners();
    let giveWay = false;
    let finalApproach = false;
    if (n > 0 && (a.get_cornerFlags(n - 1) & STRAIGHTPATH_END)) {
      const d = dist2D(a.get_npos(0), a.get_npos(2), a.get_cornerVerts((n - 1) * 3), a.get_cornerVerts((n - 1) * 3 + 2));
      finalApproach = d < f(stopping + f(2 * Math.max(radius, f(0.1))));
    }
    const neighbours = a.get_nneis();
    for (let i = 0; i < neighbours && !giveWay && !finalApproach; ++i) {
      // The neighbours of the last step, as on the desktop: one that has left the crowd since still
      // counts, with the priority it walked with.
      const other = a.get_neis(i).get_idx();
      if (priorities[other] <= priority) giveWay = true;
    }
    const flags = giveWay ? (BASE_FLAGS | GIVE_WAY_FLAGS) : BASE_FLAGS;
    const separation = giveWay ? f(1 + f(f(2 * priority) / 99)) : 0;
    const p = index * 6;
    const clampedSpeed = Math.max(0, speed);
    if (pushed[p] !== Math.fround(clampedSpeed) || pushed[p + 1] !== Math.fround(acceleration) ||
        pushed[p + 2] !== Math.fround(radius) || pushed[p + 3] !== Math.fround(height) || pushed[p + 4] !== flags ||
        pushed[p + 5] !== Math.fround(separation)) {
      fillParams(clampedSpeed, Math.max(0, acceleration), Math.max(0, radius), Math.max(0.01, height), flags, separation);
      crowd.updateAgentParameters(index, scratchParams);
      pushed[p] = clampedSpeed;
      pushed[p + 1] = acceleration;
      pushed[p + 2] = radius;
      pushed[p + 3] = height;
      pushed[p + 4] = flags;
      pushed[p + 5] = separation;
    }
    // A stopped agent (speed 0, as while the game is paused) stands still at once rather than coasting.
    if (clampedSpeed === 0) {
      for (let i = 0; i < 3; ++i) {
        a.set_vel(i, 0);
        a.set_nvel(i, 0);
        a.set_dvel(i, 0);
      }
    }
  }

  // The straight path of an agent from its position along its corridor, into corners at `at`.
  function straightPath(a, heap, at) {
    const corridor = heapOf(a) + corridorOffset;
    const h32 = R.HEAPU32;
    const pathCount = h32[(corridor + 28) >> 2];
    if (pathCount === 0) return 0;
    const pathStart = h32[(corridor + 24) >> 2] >> 2;
    const dst = corridorPolys.getDataPointer() >> 2;
    h32.copyWithin(dst, pathStart, pathStart + pathCount);
    corridorPolys.set_size(pathCount);
    point[0] = a.get_npos(0); point[1] = a.get_npos(1); point[2] = a.get_npos(2);
    const hf = R.HEAPF32;
    const target = corridor + 12;
    endPoint[0] = hf[target >> 2]; endPoint[1] = hf[(target >> 2) + 1]; endPoint[2] = hf[(target >> 2) + 2];
    straightCount.set_value(0);
    const status = query.findStraightPath(point, endPoint, corridorPolys, straightVerts, straightFlags, straightRefs,
                                          straightCount, MAX_CORNERS, 0);
    corridorPolys.set_size(MAX_PATH);
    if ((status & 0x80000000) !== 0) return 0;
    const count = straightCount.get_value();
    const src = straightVerts.getDataPointer() >> 2;
    const hfNow = R.HEAPF32;
    for (let i = 0; i < count * 3; ++i) heap[at + i] = hfNow[src + i];
    return count;
  }

  // What the engine reads back of one agent after the step.
  function writeAgent(a, heap, at, cornersAt) {
    for (let i = 0; i < 3; ++i) {
      heap[at + i] = a.get_npos(i);
      heap[at + 3 + i] = a.get_vel(i);
    }
    const base = heapOf(a);
    const corridor = base + corridorOffset;
    const pathCount = R.HEAPU32[(corridor + 28) >> 2];
    const partial = R.HEAPU8[base + 2] !== 0;
    let lastPoly = 0;
    if (pathCount > 0) lastPoly = R.HEAPU32[(R.HEAPU32[(corridor + 24) >> 2] >> 2) + pathCount - 1];
    heap[at + 6] = a.get_state();
    heap[at + 7] = a.get_targetState();
    heap[at + 8] = pathCount;
    heap[at + 9] = pathCount > 0 && !partial && lastPoly === (a.get_targetRef() >>> 0) ? 1 : 0;
    const hf = R.HEAPF32;
    heap[at + 10] = hf[(corridor + 12) >> 2];
    heap[at + 11] = hf[((corridor + 12) >> 2) + 1];
    heap[at + 12] = hf[((corridor + 12) >> 2) + 2];
    heap[at + 13] = straightPath(a, heap, cornersAt);
  }

  // One frame of the crowd: `count` agents' settings at heap[inAt]; each agent's state goes to
  // heap[outAt + index * OUT_STRIDE] and its straight path (MAX_CORNERS corners at most) to
  // heap[cornersAt + index * MAX_CORNERS * 3], by crowd index.
  function step(dt, count, heap, inAt, outAt, cornersAt) {
    if (!crowd) return;
    for (let k = 0; k < count; ++k) priorities[heap[inAt + k * IN_STRIDE]] = heap[inAt + k * IN_STRIDE + 1];
    for (let k = 0; k < count; ++k) {
      const r = inAt + k * IN_STRIDE;
      const index = heap[r];
      const a = agents[index];
      if (a) pushParameters(a, index, heap[r + 2], heap[r + 3], heap[r + 4], heap[r + 5], heap[r + 6]);
    }
    crowd.update(dt, null);
    for (let k = 0; k < count; ++k) {
      const index = heap[inAt + k * IN_STRIDE];
      const a = agents[index];
      if (a) writeAgent(a, heap, outAt + index * OUT_STRIDE, cornersAt + index * MAX_CORNERS * 3);
    }
  }

  return {
    IN_STRIDE, OUT_STRIDE, MAX_CORNERS, SETTINGS, OBSTACLE_STRIDE, COSTLY_STRIDE, BUILD_ERRORS,
    build, clear, crowdCapacity, nearest, addAgent, removeAgent, requestMove, step,
  };
}

if (typeof Module === 'undefined' && typeof module !== 'undefined') module.exports = {createNavigationBridge};

// The engine's calls into the page's navigation (see NavigationBridge.h): each forwards to the
// bridge that navigation-loader.js made once the navigation module had loaded.
mergeInto(LibraryManager.library, {
  velmora_nav_build: function (settings, verts, vertCount, tris, triCount, obstacles, obstacleCount, costly, costlyCount,
                               costlyCost, bounds) {
    var nav = Module['velmoraNavigation'];
    if (!nav) return -12;
    var s = HEAPF32.subarray(settings >> 2, (settings >> 2) + 26);
    var v = HEAPF32.subarray(verts >> 2, (verts >> 2) + vertCount * 3);
    var t = HEAP32.subarray(tris >> 2, (tris >> 2) + triCount * 3);
    var o = HEAPF32.subarray(obstacles >> 2, (obstacles >> 2) + obstacleCount * nav.OBSTACLE_STRIDE);
    var c = HEAPF32.subarray(costly >> 2, (costly >> 2) + costlyCount * nav.COSTLY_STRIDE);
    var b = new Float32Array(6);
    var result = nav.build(s, v, t, o, c, costlyCost, b);
    HEAPF32.set(b, bounds >> 2);
    return result;
  },
  velmora_nav_clear: function () {
    var nav = Module['velmoraNavigation'];
    if (nav) nav.clear();
  },
  velmora_nav_nearest: function (x, y, z, ex, ey, ez, out) {
    var nav = Module['velmoraNavigation'];
    var at = out >> 2;
    var ref = nav.nearest(x, y, z, ex, ey, ez, velmoraNavPoint);
    HEAPF32[at] = velmoraNavPoint[0];
    HEAPF32[at + 1] = velmoraNavPoint[1];
    HEAPF32[at + 2] = velmoraNavPoint[2];
    return ref | 0;
  },
  velmora_nav_nearest__deps: ['$velmoraNavPoint'],
  $velmoraNavPoint: [0, 0, 0],
  velmora_nav_add_agent: function (x, y, z, speed, acceleration, radius, height) {
    return Module['velmoraNavigation'].addAgent(x, y, z, speed, acceleration, radius, height);
  },
  velmora_nav_remove_agent: function (index) {
    Module['velmoraNavigation'].removeAgent(index);
  },
  velmora_nav_request_move: function (index, ref, x, y, z) {
    return Module['velmoraNavigation'].requestMove(index, ref, x, y, z) ? 1 : 0;
  },
  velmora_nav_step: function (dt, count, input, output, corners) {
    Module['velmoraNavigation'].step(dt, count, HEAPF32, input >> 2, output >> 2, corners >> 2);
  },
});

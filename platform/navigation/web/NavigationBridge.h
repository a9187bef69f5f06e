#pragma once
// The calls into the page's navigation module (navigation-library.js). Arrays are passed as
// pointers into the wasm heap; poly refs stay opaque ints the bridge gave out.
extern "C" {
// Builds the navmesh and the crowd from a plan (see NavigationWorld.cpp for the settings' order);
// the polygon count, or a negative failure; bounds gets bmin and bmax.
// costly holds (x, y, z, radius, height) per costly disc, walked over at costlyCost times the cost.
int velmora_nav_build(const float* settings, const float* verts, int vertCount, const int* tris, int triCount,
                      const float* obstacles, int obstacleCount, const float* costly, int costlyCount,
                      float costlyCost, float* bounds);
void velmora_nav_clear();
// The polygon holding the walkable point nearest (x, y, z) within the half extents (0 for none); out
// gets the point.
int velmora_nav_nearest(float x, float y, float z, float ex, float ey, float ez, float* out);
// A new crowd agent standing at (x, y, z); its crowd index, or -1 when the crowd is full.
int velmora_nav_add_agent(float x, float y, float z, float speed, float acceleration, float radius, float height);
void velmora_nav_remove_agent(int index);
int velmora_nav_request_move(int index, int ref, float x, float y, float z);
// One frame: `count` records of settings in, each agent's state and straight path out by crowd index.
void velmora_nav_step(float dt, int count, const float* in, float* out, float* corners);
}

#pragma once
// The primitive shapes the renderer can draw. Each one is generated once and shared.
// All shapes fit the unit box [-0.5, 0.5]^3 around the object's origin, with the y axis up:
//   Cube      side 1
//   Sphere    radius 0.5
//   Cylinder  radius 0.5, height 1, axis y
//   Capsule   radius 0.25, height 1 (caps included), axis y
//   Cone      base radius 0.5 at y = -0.5, apex at y = +0.5
//   Plane     1 x 1 in the xz plane at y = 0, facing +y
//   Torus     ring in the xz plane, major radius 0.375, tube radius 0.125
//   Quad      1 x 1 in the xy plane at z = 0, facing -z (towards a camera looking along +z)
namespace Platform {

enum class MeshKind { Cube, Sphere, Cylinder, Capsule, Cone, Plane, Torus, Quad };

inline constexpr int MeshKindCount = 8;

}  // namespace Platform

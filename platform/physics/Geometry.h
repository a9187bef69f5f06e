#pragma once
// Exact world-space shapes of the colliders and the ray and overlap tests between them.
// Touching shapes count as overlapping. A ray that starts inside a shape does not hit it (it only
// reports shapes it enters), so a camera inside a trigger volume still picks what lies beyond.
#include "platform/core/Math.h"
#include "platform/physics/Ray.h"

namespace Platform::Geometry {

struct Sphere {
  Vector3 center{0.0f};
  float radius = 0.5f;
};

// A box turned by `axes` (its three unit axes as columns) with half extents along them.
struct OrientedBox {
  Vector3 center{0.0f};
  glm::mat3 axes{1.0f};
  Vector3 halfExtents{0.5f};
};

// The points within `radius` of the segment a..b (a == b is a sphere).
struct Capsule {
  Vector3 a{0.0f};
  Vector3 b{0.0f};
  float radius = 0.5f;
};

enum class ShapeKind { Box, Sphere, Capsule };

struct Shape {
  ShapeKind kind = ShapeKind::Sphere;
  OrientedBox box;
  Sphere sphere;
  Capsule capsule;
};

// Entry distance along the ray (>= 0, <= maxDistance) and the outward normal there.
bool RayBox(const Ray& ray, const OrientedBox& box, float maxDistance, float& distance, Vector3& normal);
bool RaySphere(const Ray& ray, const Sphere& sphere, float maxDistance, float& distance, Vector3& normal);
bool RayCapsule(const Ray& ray, const Capsule& capsule, float maxDistance, float& distance, Vector3& normal);
bool RayShape(const Ray& ray, const Shape& shape, float maxDistance, float& distance, Vector3& normal);

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);
Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 p);
// Squared distance between the segments p1..q1 and p2..q2.
float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const OrientedBox& box);

bool Overlap(const Shape& first, const Shape& second);

// The world axis-aligned bounds of a shape.
void ShapeBounds(const Shape& shape, Vector3& min, Vector3& max);

}  // namespace Platform::Geometry

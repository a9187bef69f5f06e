/*
 * Answers ray hits, overlaps, closest points and bounds for boxes, spheres and capsules in world
 * space. RayShape and Overlap pick the test by shape kind, and the tests share a few helpers: box
 * work is done in the box's own frame, and capsules are treated as a segment with a radius.
 * Comparisons use squared distances where they can, to spare square roots. Box axes are expected
 * to be unit length and perpendicular, and half extents and radii not negative. Touching shapes
 * count as overlapping, while a ray that starts inside a shape does not hit it.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Geometry {

namespace {

// Below this a direction component or squared length counts as zero; scaled by the lengths
// involved, it also detects parallel lines.
constexpr float kParallel = 1e-12f;

// The fallback covers a zero vector, such as a hit on a sphere of radius 0, where there is no
// direction to normalise.
Vector3 NormalOr(Vector3 v, Vector3 fallback) {
  const float len2 = glm::dot(v, v);
  return len2 > 0.0f ? v / std::sqrt(len2) : fallback;
}

// Clips the segment a + t (b - a), t in [t0, t1], to the box slabs; false when nothing is left.
bool ClipSegmentToBox(Vector3 a, Vector3 b, const OrientedBox& box) {
  // For perpendicular unit axes the transpose is the inverse, so this moves the segment into the
  // box's frame, where each face pair is a plain range on one axis.
  const Vector3 o = glm::transpose(box.axes) * (a - box.center);
  const Vector3 d = glm::transpose(box.axes) * (b - a);
  float t0 = 0.0f;
  float t1 = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    // Running parallel to a face pair, the segment is either outside it for its whole length or
    // not limited by it, and dividing by d would be meaningless.
    if (std::fabs(d[i]) < kParallel) {
      if (o[i] < -h || o[i] > h) return false;
      continue;
    }
    // With o = -3, d = 6 and h = 1 the segment is between these faces from t = 1/3 to t = 2/3.
    float near = (-h - o[i]) / d[i];
    float far = (h - o[i]) / d[i];
    if (near > far) std::swap(near, far);
    t0 = std::max(t0, near);
    t1 = std::min(t1, far);
    if (t0 > t1) return false;
  }
  return true;
}

// The squared distance from a point to a convex set is convex along the segment: golden-section
// search finds its minimum to float precision. The search always keeps the lower of its two inner
// samples, so its answer is at or below every sample it takes: the first sample at or below `stopAt`
// is returned at once, and "within stopAt" is answered exactly as the whole search would answer it.
float SearchSegmentBox(Vector3 a, Vector3 b, const OrientedBox& box, float stopAt) {
  auto f = [&](float t) {
    const Vector3 p = a + (b - a) * t;
    const Vector3 d = p - ClosestPointOnBox(box, p);
    return glm::dot(d, d);
  };
  // The inverse golden ratio lets one of the two inner samples be reused after each cut, so a
  // round costs a single new distance.
  constexpr float kInvPhi = 0.6180339887498949f;
  float lo = 0.0f;
  float hi = 1.0f;
  float x1 = hi - kInvPhi * (hi - lo);
  float x2 = lo + kInvPhi * (hi - lo);
  float f1 = f(x1);
  if (f1 <= stopAt) return f1;
  float f2 = f(x2);
  if (f2 <= stopAt) return f2;
  // Each round keeps about 0.618 of the interval, so 48 rounds leave roughly 1e-10 of it.
  for (int i = 0; i < 48; ++i) {
    // By convexity the minimum cannot lie beyond x2 when f1 is lower, so that part is dropped.
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kInvPhi * (hi - lo);
      f1 = f(x1);
      if (f1 <= stopAt) return f1;
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kInvPhi * (hi - lo);
      f2 = f(x2);
      if (f2 <= stopAt) return f2;
    }
  }
  // The inner samples only approach the ends, so a minimum lying exactly at an end needs its own
  // check.
  return std::min({f(0.0f), f(1.0f), f1, f2});
}

}  // namespace

// Intersects the ray's ranges between the three face pairs; the last pair entered gives the hit
// face. From (0, 0, -5) along +Z, a box at the origin with half extents 1 is entered at 4 and left
// at 6, with normal (0, 0, -1).
bool RayBox(const Ray& ray, const OrientedBox& box, float maxDistance, float& distance, Vector3& normal) {
  const glm::mat3 toLocal = glm::transpose(box.axes);
  const Vector3 o = toLocal * (ray.origin - box.center);
  const Vector3 d = toLocal * ray.direction;
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    if (std::fabs(d[i]) < kParallel) {
      if (o[i] < -h || o[i] > h) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    float near = (-h - o[i]) * inv;
    float far = (h - o[i]) * inv;
    float sign = -1.0f;  // entering through the negative face when moving up the axis
    if (near > far) {
      std::swap(near, far);
      sign = 1.0f;
    }
    // The strict comparison leaves a hit exactly on an edge with the lower axis.
    if (near > tEnter) {
      tEnter = near;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, far);
    if (tEnter > tExit) return false;
  }
  // A box behind the ray has a negative entry too, and enterAxis stays -1 when the direction is
  // zero on all axes.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;  // starts inside, or too far
  Vector3 localNormal(0.0f);
  localNormal[enterAxis] = enterSign;
  distance = tEnter;
  normal = box.axes * localNormal;
  return true;
}

// Solves the quadratic with a leading coefficient of 1, so ray.direction must have unit length.
// From 5 units away towards a sphere of radius 1, b = -5 and c = 24 give a discriminant of 1 and a
// distance of 4.
bool RaySphere(const Ray& ray, const Sphere& sphere, float maxDistance, float& distance, Vector3& normal) {
  const Vector3 m = ray.origin - sphere.center;
  const float b = glm::dot(m, ray.direction);
  const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
  if (c < 0.0f) return false;             // starts inside
  if (c > 0.0f && b > 0.0f) return false;  // outside and moving away
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  // A start exactly on the surface gives a hit at 0.
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxDistance) return false;
  distance = t;
  normal = NormalOr(ray.GetPoint(t) - sphere.center, -ray.direction);
  return true;
}

bool RayCapsule(const Ray& ray, const Capsule& capsule, float maxDistance, float& distance, Vector3& normal) {
  const float r2 = capsule.radius * capsule.radius;
  const Vector3 onAxis = ClosestPointOnSegment(capsule.a, capsule.b, ray.origin);
  if (glm::dot(ray.origin - onAxis, ray.origin - onAxis) < r2) return false;  // starts inside

  // The capsule is the union of the side of a finite cylinder and two end spheres; with the origin
  // outside all of them the first entry is the smallest of their entries.
  bool found = false;
  float best = std::numeric_limits<float>::infinity();
  Vector3 bestNormal(0.0f);

  const Vector3 ba = capsule.b - capsule.a;
  const Vector3 oa = ray.origin - capsule.a;
  const float baba = glm::dot(ba, ba);
  const float bard = glm::dot(ba, ray.direction);
  const float baoa = glm::dot(ba, oa);
  const float rdoa = glm::dot(ray.direction, oa);
  const float oaoa = glm::dot(oa, oa);
  // This is baba times the squared sine of the angle between ray and axis. Near zero the ray runs
  // along the axis and can only enter through an end sphere, so the side is skipped.
  const float k2 = baba - bard * bard;
  if (baba > 0.0f && k2 > kParallel * baba) {
    const float k1 = baba * rdoa - baoa * bard;
    const float k0 = baba * oaoa - baoa * baoa - r2 * baba;
    // With a = (0, 0, 0), b = (0, 2, 0), radius 0.5 and a ray from (-3, 1, 0) along +X: k2 = 4, k1
    // = -12, k0 = 35, so h = 4 and t = (12 - 2) / 4 = 2.5.
    const float h = k1 * k1 - k2 * k0;
    if (h < 0.0f) return false;  // misses the infinite cylinder, so the capsule too
    const float t = (-k1 - std::sqrt(h)) / k2;
    const float y = baoa + t * bard;
    // y is the position along the axis multiplied by baba's root, so 0 to baba spans the side
    // between the two ends.
    if (t >= 0.0f && y > 0.0f && y < baba) {
      found = true;
      best = t;
      const Vector3 p = ray.GetPoint(t);
      bestNormal = NormalOr(p - ClosestPointOnSegment(capsule.a, capsule.b, p), -ray.direction);
    }
  }
  const Sphere ends[2] = {{capsule.a, capsule.radius}, {capsule.b, capsule.radius}};
  for (const Sphere& end : ends) {
    float t = 0.0f;
    Vector3 n(0.0f);
    if (RaySphere(ray, end, maxDistance, t, n) && t < best) {
      found = true;
      best = t;
      bestNormal = n;
    }
  }
  if (!found || best > maxDistance) return false;
  distance = best;
  normal = bestNormal;
  return true;
}

// The outputs are written only on a hit; after a miss they keep what the caller put in.
bool RayShape(const Ray& ray, const Shape& shape, float maxDistance, float& distance, Vector3& normal) {
  switch (shape.kind) {
    case ShapeKind::Box: return RayBox(ray, shape.box, maxDistance, distance, normal);
    case ShapeKind::Sphere: return RaySphere(ray, shape.sphere, maxDistance, distance, normal);
    case ShapeKind::Capsule: return RayCapsule(ray, shape.capsule, maxDistance, distance, normal);
  }
  return false;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment without length is its start point; this also avoids dividing by zero.
  if (len2 <= 0.0f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 p) {
  const Vector3 local = glm::transpose(box.axes) * (p - box.center);
  // A point inside the box is its own closest point, so its distance comes out as 0.
  const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
  return box.center + box.axes * clamped;
}

// Finds the closest points at s on the first segment and t on the second. The solution for endless
// lines comes first, then clamping pulls it back onto the segments; segments without length are
// handled as points.
float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kParallel && e <= kParallel) {
    return glm::dot(r, r);
  }
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // For parallel segments the denominator vanishes and s starts at 0; the steps below still
      // correct it if t leaves its range.
      s = denom > kParallel * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        // Once t is pinned to an end, the best s for that end has to be worked out again. For
        // (0,0,0)-(4,0,0) and (1,3,0)-(1,1,0), t = 1.5 becomes 1, s is 0.25 and the squared
        // distance 1.
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(diff, diff);
}

float SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const OrientedBox& box) {
  // A segment through the box gets an exact 0, which the search could only approach.
  if (ClipSegmentToBox(a, b, box)) return 0.0f;
  return SearchSegmentBox(a, b, box, -std::numeric_limits<float>::infinity());
}

namespace {

bool BoxBox(const OrientedBox& A, const OrientedBox& B) {
  // Separating axis test over the 15 axes (faces of both boxes and the edge pairs).
  constexpr float kEps = 1e-6f;
  float R[3][3];
  float AbsR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axes[i], B.axes[j]);
      // Nearly parallel edges have a cross product close to zero, where rounding could report a
      // false gap; the small addition prevents that.
      AbsR[i][j] = std::fabs(R[i][j]) + kEps;
    }
  }
  const Vector3 tw = B.center - A.center;
  const float t[3] = {glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2])};
  const Vector3& a = A.halfExtents;
  const Vector3& b = B.halfExtents;
  for (int i = 0; i < 3; ++i) {
    const float ra = a[i];
    const float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    // Two aligned boxes with half extents 1 and centers 2.5 apart are separated, as 2.5 exceeds 1
    // + 1; at 2 apart they touch and overlap.
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    const float rb = b[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      // The edge axis is not normalised, which is fine because both sides of the comparison scale
      // with its length.
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

float Square(float x) { return x * x; }

float DistanceSquared(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b); }

}  // namespace

bool Overlap(const Shape& first, const Shape& second) {
  const Shape* s = &first;
  const Shape* o = &second;
  // Ordering the pair by kind leaves six combinations to handle instead of nine, and relies on the
  // order of the enum's values.
  if (static_cast<int>(s->kind) > static_cast<int>(o->kind)) std::swap(s, o);  // Box < Sphere < Capsule
  switch (s->kind) {
    case ShapeKind::Box:
      switch (o->kind) {
        case ShapeKind::Box: return BoxBox(s->box, o->box);
        case ShapeKind::Sphere:
          return DistanceSquared(o->sphere.center, ClosestPointOnBox(s->box, o->sphere.center)) <=
                 Square(o->sphere.radius);
        case ShapeKind::Capsule: {
          // Every point of the segment lies within half its length of its middle, so a box farther
          // from the middle than that plus the radius (with room for rounding) cannot be reached: the
          // search along the segment would answer no as well, and is spared.
          const Vector3 middle = 0.5f * (o->capsule.a + o->capsule.b);
          const float reach = 0.5f * glm::length(o->capsule.b - o->capsule.a) + o->capsule.radius;
          if (DistanceSquared(middle, ClosestPointOnBox(s->box, middle)) > Square(reach * 1.001f + 1e-4f)) return false;
          const float within = Square(o->capsule.radius);
          // The clip settles a segment that passes through the box; otherwise the search may stop
          // at the first sample within the radius.
          return ClipSegmentToBox(o->capsule.a, o->capsule.b, s->box) ||
                 SearchSegmentBox(o->capsule.a, o->capsule.b, s->box, within) <= within;
        }
      }
      break;
    case ShapeKind::Sphere:
      if (o->kind == ShapeKind::Sphere) {
        return DistanceSquared(s->sphere.center, o->sphere.center) <= Square(s->sphere.radius + o->sphere.radius);
      }
      return DistanceSquared(s->sphere.center,
                             ClosestPointOnSegment(o->capsule.a, o->capsule.b, s->sphere.center)) <=
             Square(s->sphere.radius + o->capsule.radius);
    case ShapeKind::Capsule:
      return SegmentSegmentDistanceSquared(s->capsule.a, s->capsule.b, o->capsule.a, o->capsule.b) <=
             Square(s->capsule.radius + o->capsule.radius);
  }
  return false;
}

void ShapeBounds(const Shape& shape, Vector3& min, Vector3& max) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      const OrientedBox& b = shape.box;
      Vector3 extent(0.0f);
      // Each half axis adds its absolute reach. A box with half extents 1 turned 45 degrees about
      // y reaches about 1.414 along x and z.
      for (int j = 0; j < 3; ++j) extent += glm::abs(b.axes[j]) * b.halfExtents[j];
      min = b.center - extent;
      max = b.center + extent;
      return;
    }
    case ShapeKind::Sphere:
      min = shape.sphere.center - Vector3(shape.sphere.radius);
      max = shape.sphere.center + Vector3(shape.sphere.radius);
      return;
    case ShapeKind::Capsule:
      min = glm::min(shape.capsule.a, shape.capsule.b) - Vector3(shape.capsule.radius);
      max = glm::max(shape.capsule.a, shape.capsule.b) + Vector3(shape.capsule.radius);
      return;
  }
}

}  // namespace Platform::Geometry

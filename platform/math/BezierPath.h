#pragma once
// BezierPath: a closed path of cubic Bézier segments through designer points, as a scene component.
//
// The points are in the object's local space; the path follows the object when it moves, turns or is
// scaled (the tables are rebuilt on the next query, reusing their memory). Distances are measured in
// world units. Every distance wraps around the closed path, negative ones included.
// Rotations along the path look along the direction of travel with the object's up as up.
#include <vector>

#include "platform/core/Math.h"
#include "platform/math/ClosedBezierCurve.h"
#include "platform/scene/Component.h"

namespace Platform {

class BezierPath : public Component {
public:
  BezierPath() = default;
  explicit BezierPath(std::vector<Vector3> localPoints);

  // Replaces the designer points (local space). Fewer than two points make a path of length 0
  // that answers every query with its one point (or the object's position).
  void SetPoints(std::vector<Vector3> localPoints);
  const std::vector<Vector3>& points() const { return _localPoints; }

  float Length() const;
  Vector3 GetPointAtDistance(float distance) const;
  Quaternion GetRotationAtDistance(float distance) const;
  Vector3 GetDirectionAtDistance(float distance) const;
  // GetPointAtDistance and GetRotationAtDistance of one distance at once (a belt moves its slots
  // with it every frame).
  void GetPointAndRotationAtDistance(float distance, Vector3& point, Quaternion& rotation) const;
  Vector3 GetClosestPointOnPath(Vector3 worldPosition) const;

  // The world-space curve the queries use.
  const ClosedBezierCurve& curve() const;

private:
  void Refresh() const;

  std::vector<Vector3> _localPoints;
  mutable std::vector<Vector3> _worldPoints;
  mutable ClosedBezierCurve _curve;
  mutable Matrix4 _builtFor{0.0f};
  mutable bool _dirty = true;
};

}  // namespace Platform

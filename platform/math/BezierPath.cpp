/*
 * Keeps a world-space curve in step with the object's transform and answers distance queries from
 * it. The queries reach it through curve(), which runs Refresh first, so a rebuild waits until
 * something asks. Refresh writes mutable members, so even const queries on one path must not
 * overlap across threads.
 */
#include "platform/math/BezierPath.h"

#include <cmath>
#include <utility>

#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as the forward allows.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  // Up (0, 1, 0) and forward (0, 0, 1) give right (1, 0, 0). Forward must have unit length, or
  // trueUp and the matrix are scaled.
  Vector3 right = glm::cross(up, forward);
  if (glm::dot(right, right) < 1e-12f) {
    // Travelling along the up axis: any sideways axis will do.
    right = glm::cross(Vector3(1.0f, 0.0f, 0.0f), forward);
    // Travel along X makes the first substitute vanish as well; Z cannot be parallel to it then.
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(Vector3(0.0f, 0.0f, 1.0f), forward);
  }
  right = glm::normalize(right);
  const Vector3 trueUp = glm::cross(forward, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

}  // namespace

BezierPath::BezierPath(std::vector<Vector3> localPoints) : _localPoints(std::move(localPoints)) {}

void BezierPath::SetPoints(std::vector<Vector3> localPoints) {
  _localPoints = std::move(localPoints);
  _dirty = true;
}

void BezierPath::Refresh() const {
  const Matrix4 world = transform().localToWorldMatrix();
  // The flag catches new points under an unmoved object, the matrix a moved object with the same
  // points.
  if (!_dirty && world == _builtFor) return;
  _worldPoints.resize(_localPoints.size());
  for (std::size_t i = 0; i < _localPoints.size(); ++i) _worldPoints[i] = Vector3(world * Vector4(_localPoints[i], 1.0f));
  // The translation column is the object's position, so the curve has an anchor even without
  // points.
  if (_worldPoints.empty()) _worldPoints.push_back(Vector3(world[3]));
  _curve.Build(_worldPoints);
  _builtFor = world;
  _dirty = false;
}

const ClosedBezierCurve& BezierPath::curve() const {
  Refresh();
  return _curve;
}

float BezierPath::Length() const { return curve().Length(); }

Vector3 BezierPath::GetPointAtDistance(float distance) const { return curve().PointAtDistance(distance); }

Vector3 BezierPath::GetDirectionAtDistance(float distance) const { return curve().DirectionAtDistance(distance); }

Quaternion BezierPath::GetRotationAtDistance(float distance) const {
  const Vector3 direction = GetDirectionAtDistance(distance);
  return LookRotation(direction, transform().up());
}

void BezierPath::GetPointAndRotationAtDistance(float distance, Vector3& point, Quaternion& rotation) const {
  Vector3 direction(0.0f);
  curve().SampleAtDistance(distance, point, direction);
  rotation = LookRotation(direction, transform().up());
}

Vector3 BezierPath::GetClosestPointOnPath(Vector3 worldPosition) const { return curve().ClosestPoint(worldPosition); }

}  // namespace Platform

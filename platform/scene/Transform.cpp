/*
 * Turns local placement into world placement and back, on kept matrices that are rebuilt lazily.
 * Setters write local values and mark the tree stale; a later query refreshes the stale parents
 * first, then the transform itself, and works out the inverse matrix only when one is asked for.
 * World setters convert their argument into the parent's space before storing it. SetParent and
 * DetachFromParent update both ends of a parent link and raise a per-world revision number.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineWorld.h"
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {

const std::string& Transform::name() const { return _gameObject->Name(); }

// Stopping early relies on RefreshWorld refreshing the parents first: a fresh transform under a
// stale parent would be missed here and keep an outdated placement.
void Transform::MarkWorldDirty() {
  if (_worldDirty) return;  // its children are stale already
  _worldDirty = true;
  for (Transform* child : _children) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
  // The local matrix is [rotation * scale | position] over (0, 0, 0, 1); the products below skip only
  // the terms of a full matrix product that multiply by its zeros and ones, so the result is the same.
  const glm::mat3 turn = glm::mat3_cast(_localRotation);
  const Vector3 axes[3] = {turn[0] * _localScale.x, turn[1] * _localScale.y, turn[2] * _localScale.z};
  if (_parent) {
    const Matrix4& p = _parent->WorldMatrix();
    for (int i = 0; i < 3; ++i) _localToWorld[i] = p[0] * axes[i].x + p[1] * axes[i].y + p[2] * axes[i].z;
    _localToWorld[3] = p[0] * _localPosition.x + p[1] * _localPosition.y + p[2] * _localPosition.z + p[3];
    // The parent's field can be read directly because the WorldMatrix() call above has just
    // refreshed it.
    _worldRotation = _parent->_worldRotation * _localRotation;
  } else {
    for (int i = 0; i < 3; ++i) _localToWorld[i] = Vector4(axes[i], 0.0f);
    _localToWorld[3] = Vector4(_localPosition, 1.0f);
    _worldRotation = _localRotation;
  }
  ++_worldRevision;
  _worldDirty = false;
  // Only flagged, so a transform whose inverse is never asked for doesn't pay for the matrix
  // inversion.
  _inverseDirty = true;
}

void Transform::RefreshInverse() const {
  _worldToLocal = glm::inverse(_localToWorld);
  _inverseDirty = false;
}

Vector3 Transform::position() const {
  if (!_parent) return _localPosition;
  // Needs the parent's matrix alone, so this transform's own stale placement is not rebuilt.
  return Vector3(_parent->WorldMatrix() * Vector4(_localPosition, 1.0f));
}

void Transform::SetPosition(Vector3 world) {
  AssignLocal(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return WorldRotation(); }

void Transform::SetRotation(Quaternion world) {
  world = glm::normalize(world);
  // World rotation is parent times local, so local is the parent's inverse times world;
  // normalizing again keeps rounding errors from building up.
  AssignLocal(_localRotation, _parent ? glm::normalize(glm::inverse(_parent->WorldRotation()) * world) : world);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
  worldRotation = glm::normalize(worldRotation);
  AssignLocal(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world);
  AssignLocal(_localRotation, _parent ? glm::normalize(glm::inverse(_parent->WorldRotation()) * worldRotation) : worldRotation);
}

Vector3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion(glm::radians(degrees))); }
void Transform::SetLocalEulerAngles(Vector3 degrees) {
  _localRotation = Quaternion(glm::radians(degrees));
  MarkWorldDirty();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  // A per-axis product that leaves rotations out: scale 2 under a parent of scale 3 gives 6.
  for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
  return s;
}

Vector3 Transform::forward() const { return WorldRotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return WorldRotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return WorldRotation() * Vector3(0, 1, 0); }

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - position();
  // Compares the squared length, so points closer than about 1e-6 leave the rotation alone;
  // normalizing a zero vector would give NaN.
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) {
    // An up vector nearly parallel to the direction cannot fix the roll. Looking straight up,
    // direction (0, 1, 0) with the default up gives a dot product of 1, and since z is 0, +Z takes
    // over as up.
    worldUp = std::abs(direction.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
  }
  SetRotation(glm::quatLookAtLH(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Vector3(WorldMatrix() * Vector4(local, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(InverseWorldMatrix() * Vector4(world, 1.0f));
}


bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeException("Transform child index out of range");
  return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : _children)
    if (child->_gameObject->Name() == childName) return child;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  // A linear search through the parent's children; a transform without a parent has answered 0
  // above.
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

namespace {
struct HierarchyRevision {
  std::uint64_t value = 0;
};
std::uint64_t& Revision() { return InWorld<HierarchyRevision>().value; }
}  // namespace

std::uint64_t Transform::hierarchyRevision() { return Revision(); }

void Transform::DetachFromParent() {
  if (!_parent) return;
  ++Revision();
  auto& siblings = _parent->_children;
  // remove keeps the order of the remaining siblings, so those after this one move down by one
  // index.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
  MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // IsChildOf is true for the transform itself, so this refuses self-parenting too. A cycle would
  // make the walks up the parents endless.
  if (parent && parent->IsChildOf(*this)) {
    throw InvalidOperationException("Cannot make an object a child of itself or of its own children");
  }
  if (parent && parent->_gameObject->IsDestroyed() && !_gameObject->IsDestroyed()) {
    throw InvalidOperationException("Cannot parent an object to a destroyed object");
  }
  // Read before detaching, because all three depend on the old chain of parents.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  DetachFromParent();
  if (parent) {
    ++Revision();
    _parent = parent;
    parent->_children.push_back(this);
  }
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // Divides out the new parent's scale: world scale 6 under a parent of scale 3 becomes local
      // 2. An axis where the parent's scale is 0 can't be divided and takes the world scale as it
      // is.
      _localScale[axis] = parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : worldScale[axis];
    }
    MarkWorldDirty();
  }
  // Comes last, since whether the object is active in the hierarchy depends on the new parent.
  Scene::Current().Activate(*_gameObject);
}

}  // namespace Platform

#pragma once
// Transform: where an object sits. Local placement relative to the parent; world placement computed
// from the chain of parents. Rotation is a quaternion; forward is +Z, up +Y, right +X.
//
// The world placement is kept, not recomputed on every query: each transform holds its world matrix,
// world rotation and inverse matrix, marked stale when its own local values or those of a parent change
// (or it is moved to another parent), and rebuilt on the next query from the parent's kept placement.
// A stale transform always has stale children, so marking stops at the first one already marked.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/core/Pool.h"

namespace Platform {

class GameObject;

class Transform final : public Object {
public:
  const std::string& name() const override;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 local) { AssignLocal(_localPosition, local); }

  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  // SetPosition and SetRotation in one, marking the tree stale once.
  void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion local) { AssignLocal(_localRotation, glm::normalize(local)); }
  Vector3 eulerAngles() const;               // degrees
  void SetEulerAngles(Vector3 degrees);
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) { AssignLocal(_localScale, scale); }
  Vector3 lossyScale() const;                // product of the scales up the chain

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns so that forward points at the world point.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3(0, 1, 0));

  Transform* parent() const { return _parent; }
  // A number that changes whenever any transform changes parent: answers about the ancestors of an
  // object can be kept while it stays the same.
  static std::uint64_t hierarchyRevision();
  // Keeps the world placement unless worldPositionStays is false (then the local values are kept).
  // Setting a parent that lies inside this object's own tree throws InvalidOperationException.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;             // throws ArgumentOutOfRangeException
  Transform* Find(std::string_view childName) const;  // a direct child by name, or nullptr
  int GetSiblingIndex() const;

  GameObject& gameObject() const { return *_gameObject; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Matrix4 localToWorldMatrix() const { return WorldMatrix(); }
  // A number that changes whenever the kept world placement is rebuilt (it is rebuilt only after a
  // change to this transform or one above it): what is worked out from the placement can be kept
  // while it stays the same. Rebuilds a stale placement first.
  std::uint32_t worldRevision() const {
    if (_worldDirty) RefreshWorld();
    return _worldRevision;
  }
  Matrix4 worldToLocalMatrix() const { return InverseWorldMatrix(); }

private:
  friend class GameObject;
  friend class Scene;
  explicit Transform(GameObject& owner) : _gameObject(&owner) {}
  void DetachFromParent();
  // Marks this transform's world placement and that of its whole tree as stale.
  void MarkWorldDirty();
  // Sets a local value and marks the tree stale, unless the value is the same to the bit (a figure
  // placed where it already stands every frame leaves its kept placement, and that of everything
  // it carries, as it is).
  template <class V>
  void AssignLocal(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    MarkWorldDirty();
  }
  // The kept world placement, rebuilt first when stale.
  const Matrix4& WorldMatrix() const {
    if (_worldDirty) RefreshWorld();
    return _localToWorld;
  }
  const Matrix4& InverseWorldMatrix() const {
    if (_worldDirty) RefreshWorld();
    if (_inverseDirty) RefreshInverse();
    return _worldToLocal;
  }
  const Quaternion& WorldRotation() const {
    if (_worldDirty) RefreshWorld();
    return _worldRotation;
  }
  void RefreshWorld() const;
  void RefreshInverse() const;

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  std::vector<Transform*, Detail::PoolAllocator<Transform*>> _children;
  Vector3 _localPosition{0.0f};
  Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 _localScale{1.0f};

  mutable Matrix4 _localToWorld{1.0f};
  mutable Matrix4 _worldToLocal{1.0f};
  mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable std::uint32_t _worldRevision = 0;
  mutable bool _worldDirty = true;
  mutable bool _inverseDirty = true;
};

}  // namespace Platform

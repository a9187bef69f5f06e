#pragma once
// Collider: the base of the box, sphere and capsule colliders. A collider takes part in ray queries and
// trigger volumes while it is enabled on an active object. Its shape follows the object's transform,
// scale included. A trigger volume (isTrigger) reports colliders that enter, stay in and leave it to the
// components of both objects (Component::OnTriggerEnter / Stay / Exit); switching a collider off, or
// destroying or deactivating its object, reports the leave at once.
#include <cstdint>

#include "platform/physics/Geometry.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

namespace Platform {

namespace Detail {
class PhysicsWorld;
}

class Collider : public Component {
public:
  bool isTrigger = false;
  Vector3 center{0.0f};  // in the object's local space

  // The collider's shape in world space, from the object's current placement.
  virtual Geometry::Shape WorldShape() const = 0;
  // The same, kept with its bounds while neither the placement nor the shape's own values change
  // (chairs, zones and tables stand still for most of a game).
  const Geometry::Shape& KeptWorldShape() const;
  void GetWorldBounds(Vector3& min, Vector3& max) const;
  // This collider alone against a ray (enabled or not).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // True while the collider takes part in queries and triggers.
  bool IsInWorld() const { return _worldSlot >= 0; }

protected:
  void OnEnable() final;
  void OnDisable() final;

  // The values besides the placement that the world shape is made from: the center and the shape's
  // own sizes (box size; sphere radius; capsule radius, height and direction).
  struct ShapeValues {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
    int direction = 0;
    bool operator==(const ShapeValues&) const = default;
  };
  virtual ShapeValues CurrentShapeValues() const = 0;

private:
  friend class Detail::PhysicsWorld;
  void KeepShape() const;

  int _worldSlot = -1;
  std::uint32_t _worldId = 0;
  mutable Geometry::Shape _keptShape;
  mutable Vector3 _keptMin{0.0f};
  mutable Vector3 _keptMax{0.0f};
  mutable ShapeValues _keptValues;
  mutable std::uint32_t _keptRevision = 0;
  mutable bool _kept = false;
};

}  // namespace Platform

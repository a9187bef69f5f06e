#pragma once
// PhysicsWorld: the colliders that take part right now, the trigger pairs that overlap, and the reused
// buffers of the queries. The engine's own; game code uses Physics.
#include <cstdint>
#include <vector>

#include "platform/physics/Geometry.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SweepAndPrune.h"

namespace Platform {
class Collider;
}

namespace Platform::Detail {

class PhysicsWorld {
public:
  static PhysicsWorld& Instance();

  void Add(Collider& collider);
  // Takes the collider out and reports every trigger pair it was part of as left, at once.
  void Remove(Collider& collider);

  const std::vector<RaycastHit>& RaycastAll(const Ray& ray, float maxDistance);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

  // Finds the overlapping trigger pairs and reports enter, stay and exit.
  void UpdateTriggers();

  int colliderCount() const { return static_cast<int>(_colliders.size()); }
  // Forgets every collider and pair without reporting or touching them (engine shutdown).
  void Reset();

private:
  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t key = 0;
    Collider* first = nullptr;
    Collider* second = nullptr;
    std::uint8_t told = 0;  // which sides heard the enter: 1 the first, 2 the second
  };
  struct Event {
    EventKind kind;
    Pair pair;
  };

  static std::uint64_t KeyOf(const Collider& a, const Collider& b);
  static bool Queryable(const Collider& collider);
  bool Holds(const Collider& collider) const;
  void CollectOverlaps();
  void BuildEvents();
  Pair* FindPair(std::uint64_t key);
  void DeliverEnterOrStay(std::uint64_t key);
  static void DeliverExit(const Pair& pair);
  static void DeliverTo(EventKind kind, Collider& receiver, Collider& other);

  std::vector<Collider*> _colliders;
  // Parallel to _colliders while collecting: each one's world shape and its bounds.
  std::vector<const Geometry::Shape*> _shapes;
  std::vector<SweepAndPrune::Box> _bounds;
  SweepAndPrune _broadPhase;
  std::vector<Pair> _pairs;     // sorted by key
  std::vector<Pair> _found;
  std::vector<Event> _events;
  std::vector<RaycastHit> _hits;
  std::uint32_t _nextId = 1;
  bool _stepping = false;
};

}  // namespace Platform::Detail

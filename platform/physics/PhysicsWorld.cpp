#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Platform::Detail {

namespace {
const std::string kIgnoreRaycastLayer = "Ignore Raycast";
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return InWorld<PhysicsWorld>(); }

std::uint64_t PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
  const std::uint64_t lo = std::min(a._worldId, b._worldId);
  const std::uint64_t hi = std::max(a._worldId, b._worldId);
  return (lo << 32) | hi;
}

bool PhysicsWorld::Queryable(const Collider& collider) {
  // A collider marked for destruction counts as gone from that moment on.
  return collider._worldSlot >= 0 && !collider.IsDestroyed();
}

bool PhysicsWorld::Holds(const Collider& collider) const {
  const int slot = collider._worldSlot;
  return slot >= 0 && slot < static_cast<int>(_colliders.size()) && _colliders[static_cast<std::size_t>(slot)] == &collider;
}

void PhysicsWorld::Add(Collider& collider) {
  if (Holds(collider)) return;
  collider._worldSlot = static_cast<int>(_colliders.size());
  collider._worldId = _nextId++;
  if (_nextId == 0) _nextId = 1;
  _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!Holds(collider)) {
    collider._worldSlot = -1;
    return;
  }
  const int slot = collider._worldSlot;
  Collider* last = _colliders.back();
  _colliders[static_cast<std::size_t>(slot)] = last;
  last->_worldSlot = slot;
  _colliders.pop_back();
  collider._worldSlot = -1;

  // Report the pairs one by one: a handler may switch further colliders off while we do.
  while (true) {
    auto it = std::find_if(_pairs.begin(), _pairs.end(),
                           [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
    if (it == _pairs.end()) break;
    const Pair pair = *it;
    _pairs.erase(it);
    DeliverExit(pair);
  }
}

void PhysicsWorld::Reset() {
  // The colliders may be gone already (engine shutdown): they are not touched.
  _colliders.clear();
  _pairs.clear();
  _found.clear();
  _events.clear();
  _hits.clear();
}

const std::vector<RaycastHit>& PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance) {
  _hits.clear();
  for (Collider* c : _colliders) {
    if (!Queryable(*c) || c->gameObject().Layer() == kIgnoreRaycastLayer) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, maxDistance)) _hits.push_back(hit);
  }
  return _hits;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool found = false;
  for (Collider* c : _colliders) {
    if (!Queryable(*c) || c->gameObject().Layer() == kIgnoreRaycastLayer) continue;
    RaycastHit candidate;
    if (c->Raycast(ray, candidate, found ? hit.distance : maxDistance) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

void PhysicsWorld::CollectOverlaps() {
  _shapes.resize(_colliders.size());
  _bounds.resize(_colliders.size());
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    SweepAndPrune::Box& box = _bounds[i];
    box.live = Queryable(*_colliders[i]);
    box.seeks = _colliders[i]->isTrigger;
    if (!box.live) continue;
    _shapes[i] = &_colliders[i]->KeptWorldShape();
    _colliders[i]->GetWorldBounds(box.min, box.max);
  }
  _found.clear();
  for (const SweepAndPrune::IndexPair& candidate : _broadPhase.Pairs(_bounds)) {
    // The trigger is the pair's first side; of two triggers, the one earlier in the list.
    std::uint32_t first = candidate.first;
    std::uint32_t second = candidate.second;
    if (!_colliders[first]->isTrigger) std::swap(first, second);
    if (!Geometry::Overlap(*_shapes[first], *_shapes[second])) continue;
    Pair p;
    p.key = KeyOf(*_colliders[first], *_colliders[second]);
    p.first = _colliders[first];
    p.second = _colliders[second];
    _found.push_back(p);
  }
  std::sort(_found.begin(), _found.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

void PhysicsWorld::BuildEvents() {
  // Both lists are sorted by key: walk them together.
  _events.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < _pairs.size() || j < _found.size()) {
    if (j == _found.size() || (i < _pairs.size() && _pairs[i].key < _found[j].key)) {
      if (_pairs[i].told != 0) _events.push_back({EventKind::Exit, _pairs[i]});
      ++i;
    } else if (i == _pairs.size() || _found[j].key < _pairs[i].key) {
      _events.push_back({EventKind::Enter, _found[j]});
      ++j;
    } else {
      _found[j].told = _pairs[i].told;
      _events.push_back({_pairs[i].told == 3 ? EventKind::Stay : EventKind::Enter, _found[j]});
      ++i;
      ++j;
    }
  }
  std::swap(_pairs, _found);
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) {
  auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
  return (it != _pairs.end() && it->key == key) ? &*it : nullptr;
}

void PhysicsWorld::UpdateTriggers() {
  if (_stepping) throw InvalidOperationException("Physics triggers updated from inside a trigger handler");
  _stepping = true;
  try {
    CollectOverlaps();
    BuildEvents();
    // Handlers may switch colliders on and off: each event is checked against the pairs as they are now.
    for (std::size_t k = 0; k < _events.size(); ++k) {
      const Event e = _events[k];
      if (e.kind == EventKind::Exit) {
        DeliverExit(e.pair);
      } else {
        DeliverEnterOrStay(e.pair.key);
      }
    }
  } catch (...) {
    _stepping = false;
    throw;
  }
  _stepping = false;
}

void PhysicsWorld::DeliverEnterOrStay(std::uint64_t key) {
  // A side that has not heard the enter hears it now, the others hear stay. Each side is told only while the pair still overlaps: a handler on the first side may switch either
  // collider off, which reports the leave to the sides that heard the enter and drops the pair.
  for (std::uint8_t side : {std::uint8_t{1}, std::uint8_t{2}}) {
    Pair* pair = FindPair(key);
    if (!pair) return;
    const bool first = side == 1;
    Collider& receiver = first ? *pair->first : *pair->second;
    Collider& other = first ? *pair->second : *pair->first;
    const EventKind sideKind = (pair->told & side) ? EventKind::Stay : EventKind::Enter;
    pair->told = static_cast<std::uint8_t>(pair->told | side);
    DeliverTo(sideKind, receiver, other);
  }
}

void PhysicsWorld::DeliverExit(const Pair& pair) {
  if (pair.told & 1) DeliverTo(EventKind::Exit, *pair.first, *pair.second);
  if (pair.told & 2) DeliverTo(EventKind::Exit, *pair.second, *pair.first);
}

void PhysicsWorld::DeliverTo(EventKind kind, Collider& receiver, Collider& other) {
  GameObject& object = receiver.gameObject();
  if (kind == EventKind::Stay && !object.hearsTriggerStay()) return;
  // Components added by a handler are reached too; those marked for destruction are not.
  for (int i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c->IsDestroyed()) continue;
    switch (kind) {
      case EventKind::Enter: ComponentMessages::TriggerEnter(*c, other); break;
      case EventKind::Stay:
        if (ComponentMessages::HearsTriggerStay(*c)) ComponentMessages::TriggerStay(*c, other);
        break;
      case EventKind::Exit: ComponentMessages::TriggerExit(*c, other); break;
    }
  }
}

}  // namespace Platform::Detail

#pragma once
// NavMeshAgent: walks its object over the navmesh to a destination, giving way to other agents. The
// object's transform follows the agent (and turns to face where it walks).
//
// An agent moves only while enabled on an active object and given a destination. Agents at rest
// (arrived, no destination, or disabled) are out of the crowd and cost nothing per frame. An agent
// that has arrived reports a remaining distance exactly equal to its stopping distance.
//
// avoidancePriority runs from 0 (most important) to 99 (least important): an agent gives way to the
// agents of the same or a more important priority around it and walks straight past less important ones.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshPathStatus.h"
#include "platform/scene/Component.h"

namespace Platform {

namespace Detail {
class Crowd;
class NavigationWorld;
}

class NavMeshAgent final : public Component {
public:
  float speed = 3.5f;             // top speed, units per second
  float acceleration = 8.0f;      // units per second squared
  float angularSpeed = 120.0f;    // turning, degrees per second
  float stoppingDistance = 0.0f;  // stops this far from the destination
  float radius = 0.3f;            // for giving way
  float height = 2.0f;
  int avoidancePriority = 50;     // 0..99
  bool updatePosition = true;     // the transform follows the agent
  bool updateRotation = true;     // the transform turns to face the velocity

  // Asks for a path to the walkable point nearest `target`. False when the agent is not active and
  // enabled, there is no navmesh, or neither the agent nor the target is near walkable ground.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return _destination; }
  // Stops and forgets the path.
  void ResetPath();
  // Moves the agent (and its object) to the walkable point nearest `position` at once, path forgotten.
  bool Warp(Vector3 position);

  bool pathPending() const;
  NavMeshPathStatus pathStatus() const;
  bool hasPath() const;
  // The path's corners from the agent's position to its end (both included); empty without a path.
  int cornerCount() const;
  void GetCorners(std::vector<Vector3>& out) const;
  // Along the path; +infinity while no path is known; stoppingDistance exactly once arrived.
  float remainingDistance() const;
  Vector3 velocity() const;
  // True while the agent is in the crowd (walking or waiting for its path).
  bool isMoving() const { return _crowdIndex >= 0; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class Detail::Crowd;
  friend class Detail::NavigationWorld;
  enum class State { Idle, Moving, Arrived, Failed };

  int CollectCorners(Vector3* out, int max) const;

  State _state = State::Idle;
  int _crowdIndex = -1;
  int _activeSlot = -1;    // index among the world's moving agents
  bool _registered = false;
  Vector3 _destination{0.0f};
  Vector3 _target{0.0f};   // the walkable point the path ends at
  Vector3 _arrivedAt{0.0f};
  NavMeshPathStatus _finalStatus = NavMeshPathStatus::PathInvalid;
  float _bestRemaining = 0.0f;  // closest the agent has come to its path's end lately
  float _stallTime = 0.0f;      // seconds without getting closer
  // The corner count and length of the straight path, kept for the crowd's state they were found in.
  mutable std::uint64_t _pathSummaryRevision = 0;
  mutable int _pathSummaryCount = 0;
  mutable float _pathSummaryLength = 0.0f;
  // Crowd parameters last handed over, to notice changes of the public fields.
  float _pushedSpeed = -1.0f;
  float _pushedAcceleration = -1.0f;
  float _pushedRadius = -1.0f;
  float _pushedHeight = -1.0f;
  unsigned char _pushedFlags = 0;
  float _pushedSeparation = -1.0f;
};

}  // namespace Platform

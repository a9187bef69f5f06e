/*
 * Gives game code its view of one walking agent, while NavigationWorld does the pathing.
 * SetDestination, ResetPath and Warp change _state together with the agent's place in the world.
 * The path queries look at _state first: a resting agent is answered from its own fields, and the
 * world is asked only while Moving.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {
Detail::NavigationWorld& World() { return Detail::NavigationWorld::Instance(); }
}  // namespace

void NavMeshAgent::OnEnable() { World().Register(*this); }

void NavMeshAgent::OnDisable() {
  World().Unregister(*this);
  // The path is not resumed on enabling again; that takes a new SetDestination.
  _state = State::Idle;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!isActiveAndEnabled()) {
    Log::Warning("NavMeshAgent: SetDestination can only be called on an active and enabled agent");
    return false;
  }
  // Kept even if the request fails, so destination() then returns the refused target. A call on an
  // inactive agent returns earlier and changes nothing.
  _destination = target;
  if (!World().RequestMove(*this, target)) {
    _state = State::Failed;
    _finalStatus = NavMeshPathStatus::PathInvalid;
    return false;
  }
  _state = State::Moving;
  return true;
}

void NavMeshAgent::ResetPath() {
  World().Leave(*this);
  _state = State::Idle;
}

bool NavMeshAgent::Warp(Vector3 position) {
  NavMeshHit hit;
  // Sampled before anything changes, so a failed warp leaves the agent on its path. The search
  // reaches 5 units.
  if (!World().SamplePosition(position, 5.0f, &hit)) return false;
  World().Leave(*this);
  _state = State::Idle;
  transform().SetPosition(hit.position);
  return true;
}

bool NavMeshAgent::pathPending() const { return World().PathPending(*this); }

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  switch (_state) {
    case State::Idle:
    case State::Failed: return NavMeshPathStatus::PathInvalid;
    case State::Arrived: return _finalStatus;
    case State::Moving: break;
  }
  if (!World().PathRequested(*this)) return NavMeshPathStatus::PathInvalid;  // no path known yet
  return World().PathReachesTarget(*this) ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

bool NavMeshAgent::hasPath() const {
  if (_state == State::Arrived) return true;
  if (_state != State::Moving) return false;
  return World().PathRequested(*this) && World().HasCorridor(*this);
}

int NavMeshAgent::CollectCorners(Vector3* out, int max) const {
  if (_state == State::Arrived) {
    // An arrived path is exactly two corners, matching cornerCount; with room for fewer, none are
    // written.
    if (max < 2) return 0;
    out[0] = transform().position();
    out[1] = _target;
    return 2;
  }
  if (!hasPath()) return 0;
  return World().StraightPath(*this, out, max);
}

int NavMeshAgent::cornerCount() const {
  if (_state == State::Arrived) return 2;
  if (!hasPath()) return 0;
  int count = 0;
  float length = 0.0f;
  World().PathSummary(*this, count, length);
  return count;
}

void NavMeshAgent::GetCorners(std::vector<Vector3>& out) const {
  Vector3 corners[Detail::NavigationWorld::MaxCorners];
  const int n = CollectCorners(corners, Detail::NavigationWorld::MaxCorners);
  out.assign(corners, corners + n);
}

float NavMeshAgent::remainingDistance() const {
  if (_state == State::Arrived) return stoppingDistance;
  if (!hasPath()) return std::numeric_limits<float>::infinity();
  int count = 0;
  float length = 0.0f;
  World().PathSummary(*this, count, length);
  // No corners means no known length. Returning 0 here would look like an arrival.
  return count == 0 ? std::numeric_limits<float>::infinity() : length;
}

Vector3 NavMeshAgent::velocity() const { return World().Velocity(*this); }

}  // namespace Platform

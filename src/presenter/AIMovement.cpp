/*
 * Drives a navigation agent to a point and reports arrival through a one-shot callback. Move
 * switches the agent on and stores the callback; Update polls Arrived, then marks the walk
 * complete, switches the agent off and runs the callback. SafeMove first tweens the object onto
 * the navigation mesh with the agent off and enters Move when the slide ends. Both need the agent
 * that Awake fetches.
 */
#include "presenter/AIMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/EngineWorld.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {


int AIMovement::NextAvoidancePriority() { return Platform::InWorld<AvoidanceTurn>().next; }

void AIMovement::Awake() {
  _agent = GetComponent<Platform::NavMeshAgent>();
  int& turn = Platform::InWorld<AvoidanceTurn>().next;
  if (_agent) _agent->avoidancePriority = turn;
  // Wraps after 99: the mover that follows priority 99 gets 0 again.
  turn = (turn + 1) % 100;
}

void AIMovement::OnEnable() {
  PauseManagerUtil::PauseManager::Subscribe(this);
  if (PauseManagerUtil::PauseManager::IsPaused()) Pause();
}

void AIMovement::OnDisable() { PauseManagerUtil::PauseManager::UnSubscribe(this); }

void AIMovement::Move(Platform::Vector3 position, std::function<void()> onComplete) {
  Platform::NavMeshAgent& agent = *_agent;
  agent.SetEnabled(true);
  _onComplete = std::move(onComplete);
  _completed = false;
  agent.SetDestination(position);
}

void AIMovement::SafeMove(float duration, Platform::Vector3 position, std::function<void()> onComplete) {
  Platform::NavMeshAgent& agent = *_agent;
  agent.SetEnabled(true);
  Platform::NavMeshHit hit;
  // Own position is the fallback when no mesh point is found; the slide then goes nowhere but
  // still leads on to Move.
  Platform::Vector3 sampled = transform().position();
  if (Platform::NavMesh::SamplePosition(transform().position(), Platform::NavMesh::Infinity, &hit)) sampled = hit.position;
  // Off during the slide, so Update cannot report an arrival before Move enables the agent again.
  agent.SetEnabled(false);

  Platform::Vector3 direction = sampled - transform().position();
  direction.y = 0.0f;
  Platform::Quaternion turn = transform().rotation();
  // With the height dropped, a mesh point straight above or below gives no direction, and the
  // object keeps its current rotation.
  if (glm::dot(direction, direction) > 1e-12f) {
    // Look rotation along the direction with world up: a turn about the vertical axis only.
    const float yaw = std::atan2(direction.x, direction.z);
    // Yaw is measured from +z: direction (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    turn = glm::angleAxis(yaw, Platform::Vector3(0.0f, 1.0f, 0.0f));
  }
  Platform::Tween::Rotate(transform(), turn, duration);
  _afterSlide = position;
  _afterSlideComplete = std::move(onComplete);
  Platform::Tween::Move(transform(), sampled, duration).OnComplete([this] { Move(_afterSlide, std::move(_afterSlideComplete)); });
}

void AIMovement::Pause() {
  if (!_agent) return;
  _savedAgentSpeed = _agent->speed;
  _agent->speed = 0.0f;
}

void AIMovement::Unpause() {
  if (_agent) _agent->speed = _savedAgentSpeed;
}

bool AIMovement::Arrived() const {
  const Platform::NavMeshAgent& agent = *_agent;
  if (agent.pathPending()) return false;
  if (agent.pathStatus() == Platform::NavMeshPathStatus::PathInvalid) return false;
  if (agent.cornerCount() == 0) return false;
  const float a = agent.remainingDistance();
  const float b = agent.stoppingDistance;
  // Scales with the larger distance: around 2 the two may differ by just under 0.000002. The
  // denormal term keeps the tolerance above zero when both are 0, where the strict comparison
  // below would otherwise fail.
  const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

void AIMovement::Update() {
  if (PauseManagerUtil::PauseManager::IsPaused() || _completed || !_agent) return;
  if (!_agent->isActiveAndEnabled() || !Arrived()) return;
  _completed = true;
  _agent->SetEnabled(false);
  // Taken out and cleared before the call, so a callback that calls Move again stores its
  // successor without having it wiped.
  std::function<void()> callback = std::move(_onComplete);
  _onComplete = nullptr;
  if (callback) callback();
}

}  // namespace VelmoraPresenter

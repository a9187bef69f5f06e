#pragma once
// Walks a guest over the floor with its navigation agent and calls back once on arrival. Freezes the
// agent while the world is paused, and hands out avoidance priorities 0..99 in creation order.
#include <functional>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/IPauseHandler.h"

namespace VelmoraPresenter {

class AIMovement : public Platform::Component, public PauseManagerUtil::IPauseHandler {
public:
  // Sends the agent to a world point; replaces any earlier callback, which then never runs.
  void Move(Platform::Vector3 position, std::function<void()> onComplete);
  // Slides and turns the object onto the walkable point under it over `duration` seconds, then Move.
  void SafeMove(float duration, Platform::Vector3 position, std::function<void()> onComplete);
  bool Completed() const { return _completed; }

  void Pause() override;
  void Unpause() override;

  // The priority the next mover gets (0 at every engine start).
  static int NextAvoidancePriority();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  bool Arrived() const;

  // The priorities the engine world hands out, from 0 in every run.
  struct AvoidanceTurn {
    static constexpr bool ResetsEachRun = true;
    int next = 0;
  };
  Platform::Ref<Platform::NavMeshAgent> _agent;
  std::function<void()> _onComplete;
  // Where a slide goes on to walk, and what to call there: kept here, so the slide's own callback
  // holds only the movement and is kept without the heap.
  Platform::Vector3 _afterSlide{0.0f};
  std::function<void()> _afterSlideComplete;
  float _savedAgentSpeed = 0.0f;
  bool _completed = false;
};

}  // namespace VelmoraPresenter

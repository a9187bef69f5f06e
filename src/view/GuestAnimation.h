#pragma once
// A guest's figure: walks with a speed-driven blend, sits down smoothly onto its seat, and plays the
// eating loop while the chair's eating flow says so.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/IGuestEvents.h"

namespace VelmoraView {

class GuestAnimation : public Platform::Component {
public:
  struct Params {
    static constexpr const char* Speed = "Speed";
    static constexpr const char* Sitting = "Sitting";
    static constexpr const char* Eat = "Eat";
  };

  GuestAnimation() = default;
  // `guestEventsReference` must implement IGuestEvents; anything else is logged and cleared.
  GuestAnimation(Platform::NavMeshAgent* agent, Platform::Object* guestEventsReference);

  void StartEat();
  void EndEat();
  void OnSatDown(Platform::Transform& root);
  void OnGetUp();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  Platform::Ref<Platform::NavMeshAgent> _agent;
  Platform::Ref<Platform::Object> _guestEventsReference;
  Platform::Ref<IGuestEvents> _guestEvents;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Connection _satDown;
  Platform::Connection _getUp;
  float _lastSpeed = -1.0f;
};

}  // namespace VelmoraView

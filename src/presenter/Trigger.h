#pragma once
// A trigger volume that tells its listeners which colliders enter, stay in and leave it. Needs a
// collider on its object; makes it a trigger when created.
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraPresenter {

class Trigger : public Platform::Component {
public:
  Platform::Sink<Platform::Collider&> Enter() { return _enter; }
  Platform::Sink<Platform::Collider&> Stay() { return _stay; }
  Platform::Sink<Platform::Collider&> Exit() { return _exit; }

  // Switch the volume on and off (a volume switched on reports the colliders already inside).
  void Enable();
  void Disable();
  bool IsEnabled() const;

protected:
  void Awake() override;
  void OnTriggerEnter(Platform::Collider& other) override;
  void OnTriggerStay(Platform::Collider& other) override;
  void OnTriggerExit(Platform::Collider& other) override;

private:
  Platform::Ref<Platform::Collider> _collider;
  Platform::Event<Platform::Collider&> _enter;
  Platform::Event<Platform::Collider&> _stay;
  Platform::Event<Platform::Collider&> _exit;
};

}  // namespace VelmoraPresenter

#pragma once
// A floor volume that turns a marked figure entering it to a set heading over one second.
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace VelmoraView {

class GuestRotationTrigger : public Platform::Component {
public:
  GuestRotationTrigger() = default;
  explicit GuestRotationTrigger(Platform::Vector3 targetEulerRotation) : _targetEulerRotation(targetEulerRotation) {}

protected:
  void OnTriggerEnter(Platform::Collider& other) override;

private:
  Platform::Vector3 _targetEulerRotation{0.0f};
};

}  // namespace VelmoraView

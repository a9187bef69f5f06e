#pragma once
// Pins an object's world rotation (Euler degrees) every frame, whatever its parent does.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace VelmoraUtils {

class FixedRotation : public Platform::Component {
public:
  FixedRotation() = default;
  explicit FixedRotation(Platform::Vector3 eulerRotation) : _eulerRotation(eulerRotation) {}

protected:
  void Update() override;

private:
  Platform::Vector3 _eulerRotation{0.0f};
};

}  // namespace VelmoraUtils

#pragma once
// FloatingMark: keeps a mark over a figure in the same place on the screen whichever way the figure
// turns: at the figure's position raised by `rise`, then moved along the camera's own up and right
// axes by `lift` and `side` (world units), so marks stacked this way never slide into each other.
#include "platform/core/Math.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraLevels {

class FloatingMark : public Platform::Component {
public:
  FloatingMark(float rise, float lift, float side) : _rise(rise), _lift(lift), _side(side) {}

protected:
  void Awake() override { Place(); }
  void LateUpdate() override;

private:
  void Place();

  float _rise;
  float _lift;
  float _side;
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace VelmoraLevels

#pragma once
// FloatingMark: keeps a mark over a figure in the same place on the screen whichever way the figure
// turns: at the figure's position raised by `rise`, then moved along the camera's own up and right
// axes by `lift` and `side` (world units), so marks stacked this way never slide into each other.
// MarkLayout then moves the marks of one figure up together where they would cover another's.
#include "platform/core/Math.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Canvas;
}

namespace VelmoraLevels {

class FloatingMark : public Platform::Component {
public:
  FloatingMark(float rise, float lift, float side) : _rise(rise), _lift(lift), _side(side) {}

  // Puts the mark at its own place over the figure, seen from `camera` (or straight up without one).
  void Place(const Platform::Camera* camera);
  // Moves the mark by `offset` from where Place put it.
  void Shift(Platform::Vector3 offset);
  // Whether the mark draws anything now: its canvas is on and a part of it shows.
  bool Shows() const;
  Platform::Transform* Figure() const;
  Platform::Canvas* MarkCanvas() const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  float _rise;
  float _lift;
  float _side;
  mutable Platform::Canvas* _canvas = nullptr;
};

}  // namespace VelmoraLevels

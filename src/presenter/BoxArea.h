#pragma once
// A rectangle of floor centred on the component's position, from which random points are drawn
// (spawn and exit areas). Its size runs along world x and world z; rotation and scale play no part.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace VelmoraPresenter {

class BoxArea : public Platform::Component {
public:
  BoxArea() = default;
  explicit BoxArea(glm::ivec2 size) { SetSize(size); }

  glm::ivec2 Size() const { return _size; }
  // A designer edit: a negative component becomes 0.
  void SetSize(glm::ivec2 size);
  // Draws x then z uniformly over the rectangle, both ends included.
  Platform::Vector3 GetRandomPoint() const;

private:
  glm::ivec2 _size{0, 0};
};

}  // namespace VelmoraPresenter

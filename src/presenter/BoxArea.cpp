/*
 * Draws a random point by adding an offset of up to half the size to the component's position on x
 * and z, keeping its height.
 */
#include "presenter/BoxArea.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

namespace VelmoraPresenter {

void BoxArea::SetSize(glm::ivec2 size) { _size = glm::ivec2(std::max(size.x, 0), std::max(size.y, 0)); }

Platform::Vector3 BoxArea::GetRandomPoint() const {
  // Divided as floats: a size of 5 spans -2.5 to 2.5.
  const float halfX = static_cast<float>(_size.x) / 2.0f;
  const float halfZ = static_cast<float>(_size.y) / 2.0f;
  const float x = Platform::Random::Range(-halfX, halfX);
  const float z = Platform::Random::Range(-halfZ, halfZ);
  const Platform::Vector3 position = transform().position();
  return Platform::Vector3(position.x + x, position.y, position.z + z);
}

}  // namespace VelmoraPresenter

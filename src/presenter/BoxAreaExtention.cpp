/*
 * Scans the areas once and keeps the closest live one; the vector overload forwards to the pointer
 * range.
 */
#include "presenter/BoxAreaExtention.h"

#include "platform/scene/Transform.h"

namespace VelmoraPresenter {

BoxArea* BoxAreaExtention::Nearest(const std::vector<Platform::Ref<BoxArea>>& areas, Platform::Vector3 fromPosition) {
  return Nearest(areas.data(), areas.data() + areas.size(), fromPosition);
}

BoxArea* BoxAreaExtention::Nearest(const Platform::Ref<BoxArea>* first, const Platform::Ref<BoxArea>* last, Platform::Vector3 fromPosition) {
  BoxArea* nearest = nullptr;
  float best = 0.0f;
  for (const Platform::Ref<BoxArea>* ref = first; ref != last; ++ref) {
    BoxArea* area = ref->Get();
    if (!area) continue;
    const Platform::Vector3 d = area->transform().position() - fromPosition;
    const float squared = glm::dot(d, d);
    // The first live area is taken whatever best holds. The strict comparison then keeps the
    // earlier of equals: squared distances 9, 4, 4 give the second.
    if (!nearest || squared < best) {
      nearest = area;
      best = squared;
    }
  }
  return nearest;
}

}  // namespace VelmoraPresenter

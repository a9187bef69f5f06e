#pragma once
// Picks the floor area nearest a point.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "presenter/BoxArea.h"

namespace VelmoraPresenter {

class BoxAreaExtention {
public:
  // The area whose position is nearest (squared distance); the first of equally near ones; nullptr for
  // an empty list. Destroyed areas are passed over.
  static BoxArea* Nearest(const std::vector<Platform::Ref<BoxArea>>& areas, Platform::Vector3 fromPosition);
  // The same over [first, last).
  static BoxArea* Nearest(const Platform::Ref<BoxArea>* first, const Platform::Ref<BoxArea>* last, Platform::Vector3 fromPosition);
};

}  // namespace VelmoraPresenter

#pragma once
// The chairs of one seating area, in creation order.
#include <vector>

#include "view/IChairOutlineObject.h"

namespace VelmoraView {

class IChairList {
public:
  virtual ~IChairList() = default;
  virtual const std::vector<IChairOutlineObject*>& Chairs() const = 0;
};

}  // namespace VelmoraView

#pragma once
// A guest as the selection outlines see it: which chairs it may use, and whether it has left.
#include <optional>
#include <string>
#include <vector>

#include "view/IOutlineObject.h"

namespace VelmoraView {

class IGuestOutlineObject : public virtual IOutlineObject {
public:
  // The chair GUIDs the guest may sit on; no value means any chair.
  virtual const std::optional<std::vector<std::string>>& RequiredChairs() const = 0;
  // The guest's scene object is gone.
  virtual bool Destroyed() const = 0;
};

}  // namespace VelmoraView

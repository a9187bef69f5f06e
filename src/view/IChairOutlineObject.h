#pragma once
// A chair as the selection outlines see it.
#include <string>

#include "view/IOutlineObject.h"

namespace VelmoraView {

class IChairOutlineObject : public virtual IOutlineObject {
public:
  virtual const std::string& GUID() const = 0;
};

}  // namespace VelmoraView

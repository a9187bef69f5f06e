#pragma once
// The seating flow as the selection outlines see it.
#include "platform/core/Event.h"
#include "view/IGuestOutlineObject.h"

namespace VelmoraView {

class IGuestDestributor {
public:
  virtual ~IGuestDestributor() = default;
  // A guest was selected; the selected guest was seated.
  virtual Platform::Sink<IGuestOutlineObject&> Selected() = 0;
  virtual Platform::Sink<IGuestOutlineObject&> Binded() = 0;
  // The selected guest, or nullptr. A guest that has left since is still returned (see Destroyed).
  virtual IGuestOutlineObject* SelectedGuest() const = 0;
};

}  // namespace VelmoraView

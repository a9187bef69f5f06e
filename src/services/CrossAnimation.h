#pragma once
// CrossAnimation: the component on the tap-error cross. Its animation calls Destroy() when it ends,
// which removes the cross's object.
#include "platform/scene/Component.h"

namespace VelmoraPresenter {

class CrossAnimation : public Platform::Component {
public:
  static constexpr const char* LoadPath = "CrossAnimation";

  void Destroy();
};

}  // namespace VelmoraPresenter

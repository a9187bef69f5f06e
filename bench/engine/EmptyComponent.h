#pragma once
// A component that does nothing each frame, defined in its own file so no call to it can be inlined.
#include "platform/scene/Component.h"

class EmptyComponent : public Platform::Component {
public:
  virtual void Tick();  // the baseline's virtual call

protected:
  void Update() override;
};

#pragma once
// A component that does nothing each frame, defined in its own file so no call to it can be inlined.
#include "platform/scene/Component.h"

class EmptyComponent : public Platform::Component {
public:
  virtual void Tick();  // the baseline's virtual call

protected:
  void Update() override;
};

// A small object that is no component, for the plain loop: a virtual call and nothing else.
class SmallTicker {
public:
  virtual ~SmallTicker() = default;
  virtual void Tick();
};

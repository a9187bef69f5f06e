#pragma once
// The cooking-time row's data: seconds per dish now and after the next upgrade.
#include "view/IViewDataProvider.h"

namespace VelmoraView {

class ICookTimeDataProvider : public IViewDataProvider {
public:
  virtual float CurrentTime() const = 0;
  // The current value at the last level.
  virtual float NextTime() const = 0;
};

}  // namespace VelmoraView

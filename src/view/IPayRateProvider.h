#pragma once
// Tells the pay-rate mark which multiplier its guest got.
#include "platform/core/Event.h"

namespace VelmoraView {

class IPayRateProvider {
public:
  virtual ~IPayRateProvider() = default;
  virtual Platform::Sink<int> Initialized() = 0;
};

}  // namespace VelmoraView

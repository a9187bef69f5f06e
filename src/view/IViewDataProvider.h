#pragma once
// What an upgrade row reads at render time: the level it stands at, how many levels there are, and
// the price of its next purchase.
#include "platform/core/BigInteger.h"

namespace VelmoraView {

class IViewDataProvider {
public:
  virtual ~IViewDataProvider() = default;
  virtual int CurrentLevelIndex() const = 0;
  virtual int LevelsCount() const = 0;
  virtual bool MaxLevelReached() const = 0;
  virtual Platform::BigInteger Price() const = 0;
};

}  // namespace VelmoraView

#pragma once
// Integration: the one integration layer the game reports to. Until something is set, calls go to a
// layer that forwards nothing, so Instance() is always usable.
#include <memory>

#include "platform/integration/IIntegration.h"

namespace Platform {

class Integration {
public:
  static IIntegration& Instance();
  // Replaces the layer; null restores the one that forwards nothing.
  static void Set(std::shared_ptr<IIntegration> integration);
};

}  // namespace Platform

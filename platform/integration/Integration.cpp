/*
 * Holds the process's current integration layer, made as a NoopIntegration on first use and never
 * null, since Set swaps a null for a new one.
 */
#include "platform/integration/Integration.h"

#include <utility>

#include "platform/integration/NoopIntegration.h"

namespace Platform {

namespace {
std::shared_ptr<IIntegration>& Current() {
  static std::shared_ptr<IIntegration> current = std::make_shared<NoopIntegration>();
  return current;
}
}  // namespace

IIntegration& Integration::Instance() { return *Current(); }

void Integration::Set(std::shared_ptr<IIntegration> integration) {
  Current() = integration ? std::move(integration) : std::make_shared<NoopIntegration>();
}

}  // namespace Platform

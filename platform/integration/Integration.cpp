/*
 * Keeps one integration per engine world, a NoopIntegration until Set replaces it, so Instance can
 * dereference without a check.
 */
#include "platform/integration/Integration.h"

#include <utility>

#include "platform/core/EngineWorld.h"
#include "platform/integration/NoopIntegration.h"

namespace Platform {

namespace {
struct Chosen {
  std::shared_ptr<IIntegration> integration = std::make_shared<NoopIntegration>();
};

std::shared_ptr<IIntegration>& Current() { return InWorld<Chosen>().integration; }
}  // namespace

IIntegration& Integration::Instance() { return *Current(); }

void Integration::Set(std::shared_ptr<IIntegration> integration) {
  // Null restores the no-op; a reference from an earlier Instance call does not keep the replaced
  // object alive.
  Current() = integration ? std::move(integration) : std::make_shared<NoopIntegration>();
}

}  // namespace Platform

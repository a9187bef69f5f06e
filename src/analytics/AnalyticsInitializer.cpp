#include "analytics/AnalyticsInitializer.h"

#include "platform/integration/Integration.h"

namespace VelmoraAnalytics {

void AnalyticsInitializer::Awake() {
  // The future is dropped at once; a layer answering later must not hold the game up, so the
  // layers give back futures that do not block when destroyed.
  (void)Platform::Integration::Instance().CheckAndFixDependenciesAsync();
}

}  // namespace VelmoraAnalytics

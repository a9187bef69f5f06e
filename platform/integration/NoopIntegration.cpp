/*
 * Answers the dependency check with a future that is ready before the call returns.
 */
#include "platform/integration/NoopIntegration.h"

namespace Platform {

std::future<DependencyStatus> NoopIntegration::CheckAndFixDependenciesAsync() {
  std::promise<DependencyStatus> answer;
  answer.set_value(DependencyStatus::Available);
  return answer.get_future();
}

}  // namespace Platform

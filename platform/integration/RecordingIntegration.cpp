/*
 * Appends one IntegrationCall to _calls for each reported event, so the vector's order is the
 * order of the calls, whatever their kind. Nothing is forwarded; the dependency check is recorded
 * too and then answers Available through a future that is already ready.
 */
#include "platform/integration/RecordingIntegration.h"

namespace Platform {

void RecordingIntegration::LevelStart(const std::string& level, bool measureFps, const std::string& skin,
                                      const std::string& gameType) {
  _calls.push_back(IntegrationCall::MakeLevelStart(level, measureFps, skin, gameType));
}

void RecordingIntegration::LevelFinished(const std::string& level, LevelResult result, const std::string& reason,
                                         const std::string& enemy, const std::string& gameType) {
  _calls.push_back(IntegrationCall::MakeLevelFinished(level, result, reason, enemy, gameType));
}

void RecordingIntegration::TutorialStep(const std::string& name, int number) {
  _calls.push_back(IntegrationCall::MakeTutorialStep(name, number));
}

std::future<DependencyStatus> RecordingIntegration::CheckAndFixDependenciesAsync() {
  _calls.push_back(IntegrationCall::MakeDependencyCheck());
  std::promise<DependencyStatus> answer;
  answer.set_value(DependencyStatus::Available);
  return answer.get_future();
}

// Copies the matching entries, so the result stays valid after Clear or further calls; no match
// gives an empty vector.
std::vector<IntegrationCall> RecordingIntegration::CallsOf(IntegrationCall::Kind kind) const {
  std::vector<IntegrationCall> found;
  for (const IntegrationCall& call : _calls)
    if (call.kind == kind) found.push_back(call);
  return found;
}

}  // namespace Platform

#pragma once
// RecordingIntegration: keeps every call in order, for tests that check what the game reported.
#include <vector>

#include "platform/integration/IIntegration.h"
#include "platform/integration/IntegrationCall.h"

namespace Platform {

class RecordingIntegration final : public IIntegration {
public:
  void LevelStart(const std::string& level, bool measureFps, const std::string& skin,
                  const std::string& gameType) override;
  void LevelFinished(const std::string& level, LevelResult result, const std::string& reason,
                     const std::string& enemy, const std::string& gameType) override;
  void TutorialStep(const std::string& name, int number) override;
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;

  const std::vector<IntegrationCall>& Calls() const { return _calls; }
  // The calls of one kind, in order.
  std::vector<IntegrationCall> CallsOf(IntegrationCall::Kind kind) const;
  void Clear() { _calls.clear(); }

private:
  std::vector<IntegrationCall> _calls;
};

}  // namespace Platform

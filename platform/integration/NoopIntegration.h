#pragma once
// NoopIntegration: a layer that forwards nothing; its dependency check answers Available at once.
#include "platform/integration/IIntegration.h"

namespace Platform {

class NoopIntegration final : public IIntegration {
public:
  void LevelStart(const std::string&, bool, const std::string&, const std::string&) override {}
  void LevelFinished(const std::string&, LevelResult, const std::string&, const std::string&,
                     const std::string&) override {}
  void TutorialStep(const std::string&, int) override {}
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;
};

}  // namespace Platform

#pragma once
// IIntegration: the publisher's analytics and advertising layer, as the game sees it. The game makes
// exactly these calls; what the layer forwards where is its own business.
#include <future>
#include <string>

#include "platform/integration/DependencyStatus.h"
#include "platform/integration/LevelResult.h"

namespace Platform {

class IIntegration {
public:
  virtual ~IIntegration() = default;

  virtual void LevelStart(const std::string& level, bool measureFps, const std::string& skin,
                          const std::string& gameType) = 0;
  virtual void LevelFinished(const std::string& level, LevelResult result, const std::string& reason,
                             const std::string& enemy, const std::string& gameType) = 0;
  virtual void TutorialStep(const std::string& name, int number) = 0;
  // Asks the analytics back end to check and repair what it depends on. The answer may come later;
  // callers are free to ignore it.
  virtual std::future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}  // namespace Platform

#pragma once
// IntegrationCall: one call made on the integration layer, with its arguments. Fields a call does not
// have keep their defaults.
#include <string>
#include <string_view>

#include "platform/integration/LevelResult.h"

namespace Platform {

struct IntegrationCall {
  enum class Kind { LevelStart, LevelFinished, TutorialStep, CheckAndFixDependencies };

  Kind kind = Kind::LevelStart;
  std::string level;
  bool measureFps = false;
  std::string skin;
  std::string gameType;
  LevelResult result = LevelResult::Win;
  std::string reason;
  std::string enemy;
  std::string name;
  int number = 0;

  // The call's name: "LevelStart", "LevelFinished", "TutorialStep", "CheckAndFixDependenciesAsync".
  std::string_view CallName() const;
  // One compact JSON object: {"call":...} followed by the call's arguments in their order.
  std::string ToJson() const;

  static IntegrationCall MakeLevelStart(std::string level, bool measureFps, std::string skin, std::string gameType);
  static IntegrationCall MakeLevelFinished(std::string level, LevelResult result, std::string reason,
                                           std::string enemy, std::string gameType);
  static IntegrationCall MakeTutorialStep(std::string name, int number);
  static IntegrationCall MakeDependencyCheck();
};

}  // namespace Platform

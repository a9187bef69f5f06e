#pragma once
// The first-play tutorial: ordered stages, each ending when its condition holds. After the last one the
// device remembers the tutorial as complete ("TutorialComplete"), and no stage ever runs again.
#include <vector>
#include "platform/core/Event.h"
#include "tutorial/TutorialStage.h"

namespace VelmoraTutorial {

class Tutorial {
public:
  static constexpr const char* SaveKey = "TutorialComplete";

  // Starts the first stage (or completes an empty tutorial), then awakes every stage; does nothing
  // at all when the store already marks the tutorial complete.
  explicit Tutorial(std::vector<TutorialStage> stages);

  // Raised once for every stage that ends, after its view's OnEnd and before the next stage starts.
  Platform::Sink<TutorialStage&> StageCompleted() { return _stageCompleted; }

  bool IsCompleted() const { return _isCompleted; }
  int CurrentStageIndex() const { return _currentStage; }
  const std::vector<TutorialStage>& Stages() const { return _stages; }

  // One step: the current stage's update, then, when its condition holds, the move to the next stage.
  void Update(float deltaTime);
  void TransitNext();

private:
  std::vector<TutorialStage> _stages;
  int _currentStage = -1;
  bool _isCompleted = false;
  Platform::Event<TutorialStage&> _stageCompleted;
};

}  // namespace VelmoraTutorial

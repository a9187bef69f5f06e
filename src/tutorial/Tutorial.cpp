/*
 * Walks the stages by index: the constructor enters the first, Update polls the current one, and
 * TransitNext moves on or, after the last, writes the completion key.
 */
#include "tutorial/Tutorial.h"

#include "platform/store/Prefs.h"

namespace VelmoraTutorial {

Tutorial::Tutorial(std::vector<TutorialStage> stages) : _stages(std::move(stages)) {
  // The mark is the key itself: whatever value it holds, the tutorial was completed.
  if (Platform::Prefs::HasKey(SaveKey)) {
    _isCompleted = true;
    return;
  }
  TransitNext();
  for (TutorialStage& stage : _stages) stage.Awake();
}

void Tutorial::TransitNext() {
  if (_currentStage >= 0) {
    TutorialStage& ending = _stages[static_cast<std::size_t>(_currentStage)];
    ending.End();
    _stageCompleted.Invoke(ending);
  }
  // The cast keeps an empty list working: 0 - 1 is -1, so -1 < -1 fails and the tutorial
  // completes; unsigned arithmetic would wrap.
  if (_currentStage < static_cast<int>(_stages.size()) - 1) {
    ++_currentStage;
    _stages[static_cast<std::size_t>(_currentStage)].Start();
  } else {
    _isCompleted = true;
    Platform::Prefs::SetInt(SaveKey, 1);
  }
}

void Tutorial::Update(float deltaTime) {
  // Also keeps the index -1, left by the constructor's early return, away from the list.
  if (_isCompleted) return;
  TutorialStage& current = _stages[static_cast<std::size_t>(_currentStage)];
  current.Update(deltaTime);
  if (current.Completed()) TransitNext();
}

}  // namespace VelmoraTutorial

/*
 * Forwards each step of a stage's life to its view and does nothing when there is none, so a stage
 * can consist of a condition alone.
 */
#include "tutorial/TutorialStage.h"

namespace VelmoraTutorial {

TutorialStage::TutorialStage(std::string name, ITutorialStageCondition* condition, ITutorialStageView* view)
    : Name(std::move(name)), _condition(condition), _view(view) {}

void TutorialStage::Awake() {
  if (_view) _view->OnAwake();
}

void TutorialStage::Start() {
  if (_view) _view->OnStart();
}

void TutorialStage::Update(float deltaTime) {
  if (_view) _view->OnUpdate(deltaTime);
}

void TutorialStage::End() {
  if (_view) _view->OnEnd();
}

}  // namespace VelmoraTutorial

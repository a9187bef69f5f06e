#pragma once
// One stage of the tutorial: a name (reported to analytics), a condition and an optional view.
#include <string>
#include "tutorial/ITutorialStageCondition.h"
#include "tutorial/ITutorialStageView.h"

namespace VelmoraTutorial {

class TutorialStage {
public:
  // The condition and view are components of the level scene; they outlive the stage's tutorial.
  TutorialStage(std::string name, ITutorialStageCondition* condition, ITutorialStageView* view);

  std::string Name;

  // The condition's answer; false while the stage has no condition (it then never ends).
  bool Completed() const { return _condition && _condition->Completed(); }
  bool HasCondition() const { return _condition != nullptr; }
  bool HasView() const { return _view != nullptr; }

  void Awake();
  void Start();
  void Update(float deltaTime);
  void End();

private:
  ITutorialStageCondition* _condition;
  ITutorialStageView* _view;
};

}  // namespace VelmoraTutorial

/*
 * Converts the designer's stage entries into a Tutorial on creation and then passes it each
 * frame's time step.
 */
#include "tutorial/TutorialBehaviour.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/Time.h"

namespace VelmoraTutorial {

TutorialStage TutorialBehaviour::TutorialStageFactory::Create() const {
  // The interfaces are separate from Component, so the cast is checked at run time; it yields null
  // for an empty reference or a component of another kind.
  auto* condition = dynamic_cast<ITutorialStageCondition*>(_condition.Get());
  auto* view = dynamic_cast<ITutorialStageView*>(_view.Get());
  return TutorialStage(_stageName, condition, view);
}

void TutorialBehaviour::Awake() {
  std::vector<TutorialStage> stages;
  stages.reserve(_stages.size());
  for (const TutorialStageFactory& factory : _stages) {
    stages.push_back(factory.Create());
    // The check precedes the building of the tutorial, so after a throw _tutorial stays empty,
    // Update does nothing and Tutorial() throws.
    if (!stages.back().HasCondition()) {
      throw Platform::InvalidOperationException("Tutorial stage " + stages.back().Name + " has no condition");
    }
  }
  _tutorial = std::make_unique<VelmoraTutorial::Tutorial>(std::move(stages));
}

void TutorialBehaviour::Update() {
  if (_tutorial) _tutorial->Update(Platform::Time::deltaTime());
}

VelmoraTutorial::Tutorial& TutorialBehaviour::Tutorial() const {
  if (!_tutorial) throw Platform::NullReferenceException("The tutorial has not been built");
  return *_tutorial;
}

}  // namespace VelmoraTutorial

#pragma once
// The tutorial of a level scene: built from the designer's stage list when the component is created,
// stepped once per frame (the world pause does not hold it).
#include <memory>
#include <string>
#include <vector>
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/Tutorial.h"

namespace VelmoraTutorial {

class TutorialBehaviour : public Platform::Component {
public:
  // One stage as the designer describes it: a name, the component that is its condition and the one
  // that is its view (may be left empty).
  class TutorialStageFactory {
  public:
    TutorialStageFactory() = default;
    TutorialStageFactory(std::string stageName, Platform::Component* condition, Platform::Component* view)
        : _stageName(std::move(stageName)), _condition(condition), _view(view) {}

    // A reference that is empty or does not implement the interface becomes none.
    TutorialStage Create() const;

  private:
    std::string _stageName;
    Platform::Ref<Platform::Component> _condition;
    Platform::Ref<Platform::Component> _view;
  };

  TutorialBehaviour() = default;
  explicit TutorialBehaviour(std::vector<TutorialStageFactory> stages) : _stages(std::move(stages)) {}

  // NullReferenceException before the component was created.
  VelmoraTutorial::Tutorial& Tutorial() const;
  bool Completed() const { return Tutorial().IsCompleted(); }

protected:
  // Builds the tutorial. A stage without a condition could never end: InvalidOperationException.
  void Awake() override;
  void Update() override;

private:
  std::vector<TutorialStageFactory> _stages;
  std::unique_ptr<VelmoraTutorial::Tutorial> _tutorial;
};

}  // namespace VelmoraTutorial

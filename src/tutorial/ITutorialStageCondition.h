#pragma once
// Whether a tutorial stage's goal has been reached; polled once per frame while the stage is current.
namespace VelmoraTutorial {

class ITutorialStageCondition {
public:
  virtual ~ITutorialStageCondition() = default;
  virtual bool Completed() const = 0;
};

}  // namespace VelmoraTutorial

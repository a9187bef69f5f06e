#pragma once
// What a tutorial stage shows: arrows, masks, a scripted guest.
namespace VelmoraTutorial {

class ITutorialStageView {
public:
  virtual ~ITutorialStageView() = default;
  // Once for every stage when the tutorial is built (only when it is not already complete).
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnEnd() = 0;
};

}  // namespace VelmoraTutorial

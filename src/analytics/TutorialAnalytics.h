#pragma once
// Reports each completed tutorial stage as a tutorial step, numbered from 0 within the scene.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/TutorialBehaviour.h"

namespace VelmoraAnalytics {

class TutorialAnalytics : public Platform::Component {
public:
  TutorialAnalytics() = default;
  explicit TutorialAnalytics(VelmoraTutorial::TutorialBehaviour* tutorialBehaviour) : _tutorialBehaviour(tutorialBehaviour) {}

  void OnStageCompleted(VelmoraTutorial::TutorialStage& stage);

protected:
  void Start() override;
  void OnDestroy() override;

private:
  Platform::Ref<VelmoraTutorial::TutorialBehaviour> _tutorialBehaviour;
  int _stageNum = 0;
  Platform::Connection _stageCompleted;
};

}  // namespace VelmoraAnalytics

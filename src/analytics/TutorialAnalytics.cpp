/*
 * Forwards stage completions to the integration layer, from Start until OnDestroy.
 */
#include "analytics/TutorialAnalytics.h"

#include "platform/core/Exceptions.h"
#include "platform/integration/Integration.h"

namespace VelmoraAnalytics {

void TutorialAnalytics::Start() {
  if (!_tutorialBehaviour) throw Platform::NullReferenceException("TutorialAnalytics has no tutorial");
  _stageCompleted = _tutorialBehaviour->Tutorial().StageCompleted().Connect(
      [this](VelmoraTutorial::TutorialStage& stage) { OnStageCompleted(stage); });
}

// The handler captures this, so the connection must not outlive the component.
void TutorialAnalytics::OnDestroy() { _stageCompleted.Reset(); }

void TutorialAnalytics::OnStageCompleted(VelmoraTutorial::TutorialStage& stage) {
  // The old value is taken: the first stage reports 0, the next 1.
  const int number = _stageNum++;
  Platform::Integration::Instance().TutorialStep(stage.Name, number);
}

}  // namespace VelmoraAnalytics

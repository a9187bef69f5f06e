// The tutorial stage machine: the order of view calls and events, one stage ending per step, the
// completion mark in the store, and a tutorial already complete doing nothing at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "support/Harness.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialBehaviour.h"

namespace {

using VelmoraTutorial::Tutorial;
using VelmoraTutorial::TutorialStage;

// Runs the tutorial stage machine on scripted conditions and on views that write each call into
// one shared list of lines, so a single comparison checks the order across both views and the
// completion event. Building a tutorial already calls into the views, so tests that care only
// about stepping clear the list first. Most tests call Update by hand. The last two go through the
// scene component instead, where activating its object builds the tutorial and harness frames step
// it.
struct Log {
  std::vector<std::string> lines;
};

struct FlagCondition : VelmoraTutorial::ITutorialStageCondition {
  bool done = false;
  bool Completed() const override { return done; }
};

struct RecordingView : VelmoraTutorial::ITutorialStageView {
  RecordingView(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void OnAwake() override { log.lines.push_back(name + ".awake"); }
  void OnStart() override { log.lines.push_back(name + ".start"); }
  void OnUpdate(float) override { log.lines.push_back(name + ".update"); }
  void OnEnd() override { log.lines.push_back(name + ".end"); }
  Log& log;
  std::string name;
};

class TutorialMachine : public ::testing::Test {
protected:
  VelmoraTest::Harness harness;
  Log log;
  FlagCondition first, second;
  // Members are built in declaration order, so log exists before the views bind a reference to it
  // and outlives them.
  RecordingView a{log, "a"}, b{log, "b"};

  // The stages hold addresses of fixture members, so flipping first.done or second.done in a test
  // reaches a tutorial that is already built.
  std::vector<TutorialStage> TwoStages() { return {TutorialStage("Buy", &first, &a), TutorialStage("Seat", &second, &b)}; }
  // Subscribes after construction, so anything raised while the tutorial is being built would not
  // appear in the log.
  void Record(Tutorial& tutorial) {
    tutorial.StageCompleted().Subscribe([this](TutorialStage& stage) { log.lines.push_back("completed " + stage.Name); });
  }
};

TEST_F(TutorialMachine, TheFirstStageStartsBeforeAnyStageAwakes) {
  Tutorial tutorial(TwoStages());
  // The first stage is entered before the pass that awakes the views, so a view's OnStart must not
  // rely on its own OnAwake having run.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.start", "a.awake", "b.awake"}));
  EXPECT_EQ(tutorial.CurrentStageIndex(), 0);
  EXPECT_FALSE(tutorial.IsCompleted());
}

TEST_F(TutorialMachine, StagesEndInTurnAndTheMarkIsWrittenAfterTheLastStageIsReported) {
  Tutorial tutorial(TwoStages());
  Record(tutorial);
  // Looks at the store from inside the event, which shows whether the mark was written before or
  // after the report. It subscribes after Record, and the expected list has its line second.
  tutorial.StageCompleted().Subscribe([&](TutorialStage&) {
    log.lines.push_back(Platform::Prefs::HasKey(Tutorial::SaveKey) ? "marked" : "not marked");
  });
  log.lines.clear();
  first.done = true;
  second.done = true;  // both already true: one stage ends per step

  tutorial.Update(0.016f);
  tutorial.Update(0.016f);

  // Step one updates a, finds its condition true, ends it, reports it and starts b. Step two does
  // the same for b. A view therefore still gets an update in the step that ends it, and b gets
  // none in the step that starts it.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.update", "a.end", "completed Buy", "not marked", "b.start", "b.update",
                                                 "b.end", "completed Seat", "not marked"}));
  EXPECT_TRUE(tutorial.IsCompleted());
  EXPECT_EQ(Platform::Prefs::GetInt(Tutorial::SaveKey), 1);
  // The index stays on the last stage, 1 of two, and does not move past the end.
  EXPECT_EQ(tutorial.CurrentStageIndex(), 1);

  log.lines.clear();
  tutorial.Update(0.016f);
  EXPECT_TRUE(log.lines.empty()) << "a complete tutorial does nothing";
  EXPECT_EQ(tutorial.CurrentStageIndex(), 1);
}

TEST_F(TutorialMachine, AStageWaitsForItsConditionAndGetsEveryUpdateMeanwhile) {
  Tutorial tutorial(TwoStages());
  log.lines.clear();
  for (int i = 0; i < 3; ++i) tutorial.Update(0.016f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.update", "a.update", "a.update"}));
  second.done = true;  // a later stage's condition may come true early
  tutorial.Update(0.016f);
  // Only the current stage's condition counts: first is still false, so the early second.done
  // moves nothing.
  EXPECT_EQ(tutorial.CurrentStageIndex(), 0);
}

TEST_F(TutorialMachine, WithTheMarkStoredNothingIsCalledOrRaisedEver) {
  Platform::Prefs::SetInt(Tutorial::SaveKey, 1);
  // With this condition true, a step would end the first stage if the stored mark were ignored.
  first.done = true;
  Tutorial tutorial(TwoStages());
  Record(tutorial);
  tutorial.Update(0.016f);
  EXPECT_TRUE(tutorial.IsCompleted());
  EXPECT_TRUE(log.lines.empty());
  // No stage was ever entered, so the index is -1 rather than 0.
  EXPECT_EQ(tutorial.CurrentStageIndex(), -1);
}

TEST_F(TutorialMachine, AnEmptyTutorialCompletesAtOnceWithoutReports) {
  // With no stage to wait for, the constructor itself completes the tutorial and stores the mark;
  // Update is not needed.
  Tutorial tutorial({});
  EXPECT_TRUE(tutorial.IsCompleted());
  EXPECT_TRUE(Platform::Prefs::HasKey(Tutorial::SaveKey));
}

TEST_F(TutorialMachine, AStageWithoutViewRunsOnItsConditionAlone) {
  Tutorial tutorial({TutorialStage("Quiet", &first, nullptr), TutorialStage("Loud", &second, &b)});
  first.done = true;
  tutorial.Update(0.016f);
  EXPECT_EQ(tutorial.CurrentStageIndex(), 1);
  // b.awake comes from construction and b.start from the step that ended the quiet stage, so here
  // awake does come first.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"b.awake", "b.start"}));
}

// Components used as designer references.
class ConditionComponent : public Platform::Component, public VelmoraTutorial::ITutorialStageCondition {
public:
  bool done = false;
  bool Completed() const override { return done; }
};
class ViewComponent : public Platform::Component, public VelmoraTutorial::ITutorialStageView {
public:
  int starts = 0, updates = 0, ends = 0;
  void OnAwake() override {}
  void OnStart() override { ++starts; }
  void OnUpdate(float) override { ++updates; }
  void OnEnd() override { ++ends; }
};

TEST_F(TutorialMachine, TheBehaviourBuildsStagesFromComponentsAndStepsEveryFrame) {
  Platform::GameObject* scene = Platform::GameObject::Create("Scene");
  auto* condition = scene->AddComponent<ConditionComponent>();
  auto* view = scene->AddComponent<ViewComponent>();
  // A component that is no view, handed in below where a view is expected.
  auto* notAView = scene->AddComponent<ConditionComponent>();
  // Created inactive, so the behaviour gets its stage list before activation builds the tutorial
  // from it.
  Platform::GameObject* tutorialObject = Platform::GameObject::Create("Tutorial", nullptr, false);
  auto* behaviour = tutorialObject->AddComponent<VelmoraTutorial::TutorialBehaviour>(
      std::vector<VelmoraTutorial::TutorialBehaviour::TutorialStageFactory>{{"One", condition, view}, {"Two", condition, notAView}});
  tutorialObject->SetActive(true);

  ASSERT_EQ(behaviour->Tutorial().Stages().size(), 2u);
  EXPECT_TRUE(behaviour->Tutorial().Stages()[0].HasView());
  EXPECT_FALSE(behaviour->Tutorial().Stages()[1].HasView()) << "a reference of the wrong kind becomes none";
  harness.Step(3);
  EXPECT_EQ(view->updates, 3);
  condition->done = true;
  // Both stages share this condition, so two frames end both, one per frame. Only the first has a
  // view, hence a single end call.
  harness.Step(2);
  EXPECT_EQ(view->ends, 1);
  EXPECT_TRUE(behaviour->Completed());
}

TEST_F(TutorialMachine, AStageWithoutConditionIsRefusedWhenTheTutorialIsBuilt) {
  Platform::GameObject* scene = Platform::GameObject::Create("Scene");
  auto* view = scene->AddComponent<ViewComponent>();
  Platform::GameObject* tutorialObject = Platform::GameObject::Create("Tutorial", nullptr, false);
  tutorialObject->AddComponent<VelmoraTutorial::TutorialBehaviour>(
      std::vector<VelmoraTutorial::TutorialBehaviour::TutorialStageFactory>{{"Stuck", view, view}});
  // The view component stands where a condition belongs. The refusal comes from activation, not
  // from AddComponent, so only SetActive needs to be inside the try block.
  try {
    tutorialObject->SetActive(true);
    FAIL() << "a stage that can never end was accepted";
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Tutorial stage Stuck has no condition");
  }
}

}  // namespace

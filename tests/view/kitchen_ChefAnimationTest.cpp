// The chef figure's idle motions and cooking motion, and the work table's props that follow them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "services/PauseManager.h"
#include "support/Harness.h"
#include "view/ChefAnimation.h"
#include "view/ChefTable.h"

namespace {

using Platform::GameObject;
using VelmoraView::ChefAnimation;

// Builds a chef with an animator, the idle-motion component and a work table with three props, all
// under an inactive root that each test activates. Every announced trigger is recorded in three
// vectors that share an index: its name, its time, and whether the animator already had it set.
// Tests then step the harness or call the animation directly and read those records or the visible
// props.
class ChefFigure : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>(99);
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The four triggers must exist on the controller because the tests set them and read them
    // back. One state without transitions is enough, as no pose is checked.
    for (const std::string* t : {&ChefAnimation::Params::Cooked, &ChefAnimation::Params::Cutting, &ChefAnimation::Params::Mixing,
                                 &ChefAnimation::Params::Sculpt}) {
      controller->AddParameter(*t, Platform::AnimatorParameterType::Trigger);
    }
    controller->AddState("Idle");
    // Inactive while the parts are wired together, so the first idle motion cannot come before the
    // recorder below is connected.
    root = GameObject::Create("Chef", nullptr, false);
    GameObject* figure = GameObject::Create("Figure", &root->transform());
    animator = figure->AddComponent<Platform::Animator>(controller);
    animation = figure->AddComponent<ChefAnimation>();
    bowl = GameObject::Create("Bowl", &root->transform());
    fish = GameObject::Create("Fish", &root->transform());
    sculpt = GameObject::Create("Sculpt", &root->transform());
    GameObject::Create("Table", &root->transform())->AddComponent<VelmoraView::ChefTable>(animation, bowl, fish, sculpt);
    triggers = animation->TriggerSet().Connect([this](const std::string& name) {
      set.push_back(name);
      times.push_back(Platform::Time::time());
      setOnAnimatorFirst.push_back(animator->IsTriggerSet(name));
    });
  }
  // The connection goes first because its callback writes into this fixture and reads the
  // animator, which belongs to the scene the harness runs.
  void TearDown() override {
    triggers.Reset();
    harness.reset();
  }

  // The order and the trailing spaces are part of the result; all three props give "bowl fish
  // sculpt ".
  std::string ShownProps() const {
    std::string shown;
    if (bowl->ActiveSelf()) shown += "bowl ";
    if (fish->ActiveSelf()) shown += "fish ";
    if (sculpt->ActiveSelf()) shown += "sculpt ";
    return shown;
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  GameObject* root = nullptr;
  Platform::Animator* animator = nullptr;
  ChefAnimation* animation = nullptr;
  GameObject* bowl = nullptr;
  GameObject* fish = nullptr;
  GameObject* sculpt = nullptr;
  Platform::Connection triggers;
  std::vector<std::string> set;
  std::vector<float> times;
  std::vector<bool> setOnAnimatorFirst;
};

TEST_F(ChefFigure, IdleMotionsComeAtOnceAndThenEveryOneToThreeSeconds) {
  root->SetActive(true);
  EXPECT_EQ(ShownProps(), "bowl fish sculpt ") << "before the first motion the props keep their scene state";
  harness->Step(1);
  ASSERT_EQ(set.size(), 1u) << "a motion on the first frame";
  harness->StepSeconds(30.0f);
  // Even at the longest wait, 30 / 3 = 10 motions follow the one on the first frame, which makes
  // 11.
  ASSERT_GE(set.size(), 11u);
  for (std::size_t i = 1; i < times.size(); ++i) {
    const float wait = times[i] - times[i - 1];
    // Motions fall on whole frames, so the bounds leave room for frame steps of 1/60 second: about
    // 0.983 to 3.033 seconds.
    EXPECT_GE(wait, 1.0f - 1.0f / 60.0f);
    EXPECT_LE(wait, 3.0f + 2.0f / 60.0f);
  }
  for (const std::string& name : set) {
    EXPECT_TRUE(name == "Cutting" || name == "Mixing" || name == "Sculpt") << name;
  }
  for (bool first : setOnAnimatorFirst) EXPECT_TRUE(first) << "the animator's trigger is set before it is announced";
}

TEST_F(ChefFigure, TheTableShowsThePropOfEachIdleMotionAndKeepsItThroughCooking) {
  root->SetActive(true);
  struct Case {
    const std::string* trigger;
    const char* shown;
  };
  // The order matters for the last case: Cooked has no prop of its own, so it must still show the
  // sculpt left by the case before it.
  for (const Case& c : {Case{&ChefAnimation::Params::Cutting, "fish "}, Case{&ChefAnimation::Params::Mixing, "bowl "},
                        Case{&ChefAnimation::Params::Sculpt, "sculpt "}, Case{&ChefAnimation::Params::Cooked, "sculpt "}}) {
    // No frame is stepped inside the loop, so no idle motion can change the props between the call
    // and the check.
    animation->SetTriggerWithEvent(*c.trigger);
    EXPECT_EQ(ShownProps(), c.shown) << *c.trigger;
  }
}

TEST_F(ChefFigure, CookingStopsTheIdleMotionsUntilTheCookingClipEnds) {
  root->SetActive(true);
  harness->Step(1);
  animation->PlayCookAnimation();
  EXPECT_EQ(set.back(), "Cooked");
  EXPECT_FALSE(animation->IsIdling());
  const std::size_t count = set.size();
  // Five seconds is longer than the longest idle wait of three, so idle motions still running
  // would have added at least one entry.
  harness->StepSeconds(5.0f);
  EXPECT_EQ(set.size(), count) << "no idle motion while cooking";
  // The controller here has no cooking clip to raise this event, so the test raises it by hand.
  animation->CookedAnimationEndEvent();
  ASSERT_EQ(set.size(), count + 1) << "one at once when the clip ends";
  EXPECT_NE(set.back(), "Cooked");
  EXPECT_TRUE(animation->IsIdling());
}

TEST_F(ChefFigure, TheIdleMotionsGoOnWhileTheWorldIsPaused) {
  root->SetActive(true);
  PauseManagerUtil::PauseManager::Pause();
  harness->StepSeconds(10.0f);
  // One motion at once, then at worst one after 3, 6 and 9 seconds, gives four within ten seconds.
  EXPECT_GE(set.size(), 4u);
}

}  // namespace

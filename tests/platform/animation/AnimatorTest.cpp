/*
 * Drives animators through the engine's frame loop and checks which state, time, pose and events
 * result. A controller describes parameters, states and transitions, its clips carry length,
 * events and pose, and an Animator component plays them on a game object. Tests build the
 * controller first, set parameters, step frames and then read the state, because a parameter only
 * causes a transition when a frame runs. Events run inside a frame and may change the animator,
 * its controller or its object. The last two tests check the controller's own validation and need
 * no engine.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "support/FrameFixture.h"

namespace Platform {
namespace {

// The step that Frames takes when no length is given; expected times are multiples of it.
constexpr float kFrame = 1.0f / 60.0f;
// A frame length that adds up exactly in binary, for tests that count frames to a clip's end.
constexpr float kExactFrame = 1.0f / 64.0f;
using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  return clip;
}

// A chef's controller: idle motions on triggers from any state, a cooking clip that reports its end.
std::shared_ptr<AnimatorController> ChefController(std::shared_ptr<AnimationClip> cooking) {
  auto controller = std::make_shared<AnimatorController>();
  // Parameters and states have to exist before a transition names them, since the controller
  // throws on unknown names. Idle is added first and so becomes the default state.
  for (const char* name : {"Cooked", "Cutting", "Mixing", "Sculpt"}) controller->AddParameter(name, Type::Trigger);
  controller->AddState("Idle", Clip("Idle", 1.0f, true));
  for (const char* name : {"Cutting", "Mixing", "Sculpt"}) {
    controller->AddState(name, Clip(name, 1.0f, true));
    controller->AddAnyStateTransition(name, {{Mode::If, name}});
  }
  controller->AddState("Cooking", std::move(cooking));
  controller->AddAnyStateTransition("Cooking", {{Mode::If, "Cooked"}}, true);
  // With no condition to wait for, this transition depends on its exit time: 1.0 is the whole clip
  // played once. Without an exit time the controller would reject it.
  controller->AddTransition("Cooking", "Idle", {}, true, 1.0f);
  return controller;
}

class AnimatorTest : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{});
    Engine::AddSystem(CreateAnimationSystem());
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Only warnings are kept, for tests that count them.
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    Engine::Shutdown();
  }
  // The returned reference is only good while the game object lives; tests that destroy the object
  // keep a Ref instead.
  Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller, const char* name = "Figure") {
    return *GameObject::Create(name)->AddComponent<Animator>(std::move(controller));
  }

  std::vector<std::string> warnings;
};

// Receives the end event the way a chef's animation component does.
class EndListener : public Component {
public:
  int ends = 0;
  void Listen(Animator& animator) {
    // Passing *this as the owner ties the callback to this component's lifetime. The lambda holds
    // a raw this, so a call after destruction would reach a dead object.
    animator.AddEventReceiver(*this, "CookedAnimationEndEvent", [this] { ++ends; });
  }
};

TEST_F(AnimatorTest, TriggerStartsTheCookingClipAndIsUsedUp) {
  Animator& animator = MakeAnimator(ChefController(Clip("Cook", 0.5f, false)));
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  Frames(3);
  animator.SetTrigger("Cooked");
  EXPECT_TRUE(animator.IsTriggerSet("Cooked"));
  // SetTrigger only records the request; this frame takes the transition and clears the trigger
  // with it.
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Cooking");
  EXPECT_FALSE(animator.IsTriggerSet("Cooked"));
  // Six frames of 1/60 s are 0.1 s, well inside the 0.5 s clip, so the exit transition cannot
  // interfere.
  Frames(5);
  EXPECT_EQ(animator.CurrentStateName(), "Cooking") << "a used trigger does not fire again";
}

TEST_F(AnimatorTest, ClipEndEventCallsBackOnceThenTheStateMovesOn) {
  auto cooking = Clip("Cook", 0.5f, false);
  cooking->AddEndEvent("CookedAnimationEndEvent");
  Animator& animator = MakeAnimator(ChefController(cooking));
  auto* listener = animator.gameObject().AddComponent<EndListener>();
  listener->Listen(animator);
  animator.SetTrigger("Cooked");
  Frames(1, kExactFrame);
  ASSERT_EQ(animator.CurrentStateName(), "Cooking");
  // The frame that entered the clip already counted, so this makes 31/64 s, about 0.484. The next
  // frame reaches exactly 0.5 and raises the event, and the one after it takes the exit
  // transition. Steps of 1/60 would add up with rounding and could shift that by a frame.
  Frames(30, kExactFrame);
  EXPECT_EQ(listener->ends, 0) << "31 frames are just short of the clip's half second";
  Frames(1, kExactFrame);
  EXPECT_EQ(listener->ends, 1);
  EXPECT_EQ(animator.CurrentStateName(), "Cooking");
  Frames(1, kExactFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  Frames(60);
  EXPECT_EQ(listener->ends, 1);
}

TEST_F(AnimatorTest, EndEventThatSetsATriggerIsHonouredNextFrame) {
  // The chef restarts its idle routine from the end event, which sets an idle trigger at once.
  auto cooking = Clip("Cook", 0.25f, false);
  Animator* animatorPtr = nullptr;
  // The clip is needed before the animator exists, so the event captures the pointer by reference.
  // It is filled in before the first frame, and events only run in frames.
  cooking->AddEndEvent("", [&animatorPtr](GameObject&) { animatorPtr->SetTrigger("Cutting"); });
  Animator& animator = MakeAnimator(ChefController(cooking));
  animatorPtr = &animator;
  animator.SetTrigger("Cooked");
  Frames(16, kExactFrame);  // the frame that enters the clip is its first
  EXPECT_EQ(animator.CurrentStateName(), "Cooking");
  // The 16th frame reaches 16/64 = 0.25 s and raises the event after transitions were decided, so
  // the trigger waits. In the next frame the exit to Idle is due as well, yet the animator ends up
  // in Cutting.
  EXPECT_TRUE(animator.IsTriggerSet("Cutting"));
  Frames(1, kExactFrame);
  EXPECT_EQ(animator.CurrentStateName(), "Cutting");
  EXPECT_FALSE(animator.IsTriggerSet("Cutting"));
}

TEST_F(AnimatorTest, RepeatedTriggerOnAShownButtonIsHarmless) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Show", Type::Trigger);
  controller->AddParameter("Attention", Type::Bool);
  controller->AddState("Hidden", Clip("Hidden", 1.0f, true));
  controller->AddState("Shown", Clip("Shown", 1.0f, true));
  controller->AddState("Attention", Clip("Pulse", 0.5f, true));
  // Show is only read on the way out of Hidden. Once Shown is current, no transition there looks
  // at it, so setting it again moves nothing.
  controller->AddTransition("Hidden", "Shown", {{Mode::If, "Show"}});
  controller->AddTransition("Shown", "Attention", {{Mode::If, "Attention"}});
  controller->AddTransition("Attention", "Shown", {{Mode::IfNot, "Attention"}});
  Animator& animator = MakeAnimator(controller);
  animator.SetTrigger("Show");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Shown");
  for (int i = 0; i < 5; ++i) {
    animator.SetTrigger("Show");
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
  }
  animator.SetBool("Attention", true);
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Attention");
  animator.SetBool("Attention", false);
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, FloatConditionsBlendWalkingAndStanding) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Speed", Type::Float);
  controller->AddState("Stand", Clip("Stand", 1.0f, true));
  controller->AddState("Walk", Clip("Walk", 1.0f, true));
  controller->AddTransition("Stand", "Walk", {{Mode::Greater, "Speed", 0.1f}});
  controller->AddTransition("Walk", "Stand", {{Mode::Less, "Speed", 0.1f}});
  Animator& animator = MakeAnimator(controller);
  struct Step {
    float speed;
    const char* expected;
  };
  // Both comparisons are strict, so at exactly 0.1 neither transition applies and the current
  // state stays. That is why 0.1 appears twice, expecting Stand before the walk and Walk after it.
  const Step steps[] = {{0.0f, "Stand"}, {0.1f, "Stand"}, {0.5f, "Walk"}, {1.0f, "Walk"}, {0.1f, "Walk"}, {0.05f, "Stand"}};
  for (const Step& step : steps) {
    animator.SetFloat("Speed", step.speed);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), step.expected) << step.speed;
    EXPECT_EQ(animator.GetFloat("Speed"), step.speed);
  }
}

TEST_F(AnimatorTest, AnyStateTransitionOnABoolDoesNotRestartItself) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Eat", Type::Bool);
  controller->AddState("Sit", Clip("Sit", 1.0f, true));
  controller->AddState("Eat", Clip("Eat", 1.0f, true));
  controller->AddAnyStateTransition("Eat", {{Mode::If, "Eat"}});
  controller->AddTransition("Eat", "Sit", {{Mode::IfNot, "Eat"}});
  Animator& animator = MakeAnimator(controller);
  animator.SetBool("Eat", true);
  Frames(1);
  ASSERT_EQ(animator.CurrentStateName(), "Eat");
  Frames(30);
  // Eat stays true, so the any-state condition holds in each of these frames. Re-entering the
  // state would reset its time to about one frame; 1 + 30 frames without a restart give 31/60 s.
  EXPECT_NEAR(animator.stateTime(), 31.0f * kFrame, 1e-4f);
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsEveryLoopAndPoseWithinTheClip) {
  auto loop = Clip("Loop", 0.5f, true);
  int starts = 0;
  int middles = 0;
  float lastPose = -1.0f;
  loop->events.push_back(AnimationEvent{0.0f, "", [&](GameObject&) { ++starts; }});
  loop->events.push_back(AnimationEvent{0.25f, "", [&](GameObject&) { ++middles; }});
  loop->pose = [&](GameObject&, float t) { lastPose = t; };
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Loop", loop);
  Animator& animator = MakeAnimator(controller);
  Frames(1, 0.125f);
  EXPECT_EQ(starts, 1) << "an event at 0 fires when the state begins";
  // Sixteen steps of 0.125 s make 2.0 s. The middle event falls at 0.25, 0.75, 1.25 and 1.75 s,
  // hence four calls.
  Frames(15, 0.125f);  // two seconds in all: four loops
  EXPECT_EQ(middles, 4);
  EXPECT_EQ(starts, 5) << "at 0, 0.5, 1.0, 1.5 and 2.0 s: a moment at the step's very end belongs to it";
  EXPECT_GE(lastPose, 0.0f);
  // The pose time wraps to below the clip's length, while normalizedTime keeps counting loops: 2.0
  // / 0.5 = 4.
  EXPECT_LT(lastPose, 0.5f);
  EXPECT_NEAR(animator.normalizedTime(), 4.0f, 1e-3f);
}

TEST_F(AnimatorTest, ClipThatDoesNotLoopHoldsItsLastPose) {
  auto once = Clip("Once", 0.3f, false);
  float lastPose = -1.0f;
  once->pose = [&](GameObject& object, float t) {
    lastPose = t;
    object.transform().SetLocalPosition({t, 0, 0});
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Once", once);
  Animator& animator = MakeAnimator(controller);
  Frames(2, 0.1f);
  EXPECT_NEAR(lastPose, 0.2f, 1e-5f);
  Frames(10, 0.1f);
  // After 1.2 s in all the time is clamped to the clip's length itself, so exact equality holds
  // here, unlike the summed 0.2 above.
  EXPECT_EQ(lastPose, 0.3f);
  EXPECT_EQ(animator.transform().localPosition().x, 0.3f);
}

TEST_F(AnimatorTest, EventReceiversOfDestroyedOwnersAreNotCalled) {
  auto cooking = Clip("Cook", 0.1f, false);
  cooking->AddEndEvent("CookedAnimationEndEvent");
  Animator& animator = MakeAnimator(ChefController(cooking));
  auto* gone = GameObject::Create("Other")->AddComponent<EndListener>();
  auto* kept = animator.gameObject().AddComponent<EndListener>();
  gone->Listen(animator);
  kept->Listen(animator);
  // The receiver is destroyed before the clip is even triggered. Its counter can't be read any
  // more, so the test relies on the frames running through and on the remaining receiver getting
  // its one call.
  Destroy(gone->gameObject().GetComponent<EndListener>());
  Frames(1);
  animator.SetTrigger("Cooked");
  Frames(10);
  EXPECT_EQ(kept->ends, 1);
}

TEST_F(AnimatorTest, EventThatSwitchesStateStopsTheOldClipsEvents) {
  auto clip = Clip("Two", 1.0f, false);
  int second = 0;
  Animator* self = nullptr;
  // Both events lie at 0.1 s and fall into the same 0.2 s step. Play takes effect at once, so the
  // second event belongs to a clip that is no longer current and must be dropped.
  clip->events.push_back(AnimationEvent{0.1f, "", [&](GameObject&) { self->Play("Other"); }});
  clip->events.push_back(AnimationEvent{0.1f, "", [&](GameObject&) { ++second; }});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Two", clip);
  controller->AddState("Other", Clip("Other", 1.0f, true));
  Animator& animator = MakeAnimator(controller);
  self = &animator;
  Frames(1, 0.2f);
  EXPECT_EQ(animator.CurrentStateName(), "Other");
  EXPECT_EQ(second, 0);
}

TEST_F(AnimatorTest, EventThatReplacesTheOnlyControllerIsSafe) {
  auto next = std::make_shared<AnimatorController>();
  next->AddState("After", Clip("After", 1.0f, true));
  Animator* self = nullptr;
  auto first = std::make_shared<AnimatorController>();
  auto clip = Clip("Before", 0.1f, false);
  // SetController releases the last reference to the controller whose clip is raising this very
  // event, so the animator has to cope with losing both in mid-step. The lambda holds next by
  // value, which keeps the replacement alive until then.
  clip->AddEndEvent("", [&self, next](GameObject&) { self->SetController(next); });
  first->AddState("Before", std::move(clip));
  Animator& animator = MakeAnimator(std::move(first));  // the animator holds the only reference to it and its clip
  self = &animator;
  Frames(10);
  EXPECT_EQ(animator.CurrentStateName(), "After");
}

TEST_F(AnimatorTest, EventThatDestroysItsObjectIsSafe) {
  auto clip = Clip("Burst", 0.1f, false);
  clip->AddEndEvent("", [](GameObject& object) { Destroy(&object); });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Burst", clip);
  // A Ref tests false once its object is destroyed, whereas a plain reference would dangle after
  // the event.
  Ref<GameObject> object(&MakeAnimator(controller).gameObject());
  Frames(10);
  EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, SwitchedOffAnimatorHoldsAndStartsOverWhenSwitchedOn) {
  Animator& animator = MakeAnimator(ChefController(Clip("Cook", 1.0f, false)));
  animator.SetTrigger("Cooked");
  Frames(1);
  ASSERT_EQ(animator.CurrentStateName(), "Cooking");
  animator.SetEnabled(false);
  const float held = animator.stateTime();
  Frames(10);
  EXPECT_EQ(animator.stateTime(), held);
  animator.SetTrigger("Mixing");
  animator.SetEnabled(true);
  // No frame runs between enabling and this check, so SetEnabled itself goes back to the default
  // state and clears the parameters, including the trigger set while switched off.
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_FALSE(animator.IsTriggerSet("Mixing"));

  animator.gameObject().SetActive(false);
  Frames(3);
  animator.gameObject().SetActive(true);
  Frames(2);
  // The three inactive frames add no time; only the two after reactivation count, giving 2/60 s.
  EXPECT_NEAR(animator.stateTime(), 2.0f * kFrame, 1e-5f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
  Animator& animator = MakeAnimator(ChefController(Clip("Cook", 1.0f, false)));
  animator.SetTrigger("Dance");
  animator.SetBool("Cooked", true);
  animator.SetFloat("Speed", 2.0f);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.GetBool("Cooked"));
  // The getters warn as well: three failed sets and two failed reads make five. Cooked exists but
  // is a trigger, so using it as a bool counts as a mistake, and the failed reads return 0 and
  // false.
  EXPECT_EQ(warnings.size(), 5u);
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings[0].find("'Dance'"), std::string::npos) << warnings[0];
  Frames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnimatorWithoutControllerDoesNothing) {
  auto* animator = GameObject::Create("Bare")->AddComponent<Animator>();
  animator->SetTrigger("Show");
  Frames(3);
  EXPECT_EQ(animator->CurrentStateName(), "");
  // The one warning comes from SetTrigger; frames without a controller add none.
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(AnimatorController, RejectsMalformedDescriptions) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. Each breaks
    // one rule against the same small controller: states A and B, a float Speed, a bool Sitting
    // and a trigger Go.
    void (*build)(AnimatorController&);
  };
  const Case cases[] = {
      {"parameter declared twice", [](AnimatorController& c) { c.AddParameter("Speed", Type::Float); }},
      {"state declared twice", [](AnimatorController& c) { c.AddState("A"); }},
      {"unknown source state", [](AnimatorController& c) { c.AddTransition("Nowhere", "A", {{Mode::If, "Go"}}); }},
      {"unknown destination", [](AnimatorController& c) { c.AddAnyStateTransition("Nowhere", {{Mode::If, "Go"}}); }},
      {"unknown parameter", [](AnimatorController& c) { c.AddTransition("A", "B", {{Mode::If, "Jump"}}); }},
      {"number test on a bool", [](AnimatorController& c) { c.AddTransition("A", "B", {{Mode::Greater, "Sitting", 0.5f}}); }},
      {"flag test on a float", [](AnimatorController& c) { c.AddTransition("A", "B", {{Mode::If, "Speed"}}); }},
      {"not-set test on a trigger", [](AnimatorController& c) { c.AddTransition("A", "B", {{Mode::IfNot, "Go"}}); }},
      {"transition that can never be taken", [](AnimatorController& c) { c.AddTransition("A", "B", {}); }},
      {"any-state transition without condition", [](AnimatorController& c) { c.AddAnyStateTransition("B", {}); }},
      {"unknown default state", [](AnimatorController& c) { c.SetDefaultState("Z"); }},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so whatever a rejected call leaves behind cannot affect the next
    // one.
    AnimatorController controller;
    controller.AddParameter("Speed", Type::Float);
    controller.AddParameter("Sitting", Type::Bool);
    controller.AddParameter("Go", Type::Trigger);
    controller.AddState("A");
    controller.AddState("B");
    EXPECT_THROW(c.build(controller), InvalidOperationException) << c.what;
  }
}

TEST(AnimatorController, FirstStateIsTheDefaultUnlessChosen) {
  AnimatorController controller;
  // States are numbered in the order they are added, A as 0 and B as 1; -1 means there is none
  // yet.
  EXPECT_EQ(controller.defaultState(), -1);
  controller.AddState("A");
  controller.AddState("B");
  EXPECT_EQ(controller.defaultState(), 0);
  controller.SetDefaultState("B");
  EXPECT_EQ(controller.defaultState(), 1);
}

}  // namespace
}  // namespace Platform

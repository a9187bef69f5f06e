// Animators and bursts that keep running must not touch the heap from frame to frame.
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorRegistry.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/particles/ParticleRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticlesSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/CountingNew.h"

namespace Platform {
namespace {

// Receives the animators' "Step" events, so dispatching to a receiver is part of what the test
// measures.
class Counter : public Component {
public:
  int events = 0;
};

TEST(MotionAllocation, RunningAnimatorsAndBurstsAllocateNothing) {
  Engine::Init(EngineConfig{});
  Engine::AddSystem(CreateAnimationSystem());
  Engine::AddSystem(CreateParticlesSystem());

  auto walk = std::make_shared<AnimationClip>();
  // The 120 measured frames of 1/60 s come to 2 s, about ten rounds of this 0.2 s clip, so both
  // looping and the event at 0.1 s fall inside the count.
  walk->length = 0.2f;
  walk->loop = true;
  walk->pose = [](GameObject& object, float t) { object.transform().SetLocalPosition({t, 0, 0}); };
  walk->events.push_back(AnimationEvent{0.1f, "Step", nullptr});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Speed", AnimatorParameterType::Float);
  controller->AddParameter("Go", AnimatorParameterType::Trigger);
  controller->AddState("Walk", walk);
  controller->AddState("Run", walk);
  controller->AddTransition("Walk", "Run", {{AnimatorConditionMode::Greater, "Speed", 0.5f}});
  controller->AddTransition("Run", "Walk", {{AnimatorConditionMode::If, "Go"}});

  for (int i = 0; i < 20; ++i) {
    GameObject* object = GameObject::Create("Guest");
    auto* animator = object->AddComponent<Animator>(controller);
    auto* counter = object->AddComponent<Counter>();
    animator->AddEventReceiver(*counter, "Step", [counter] { ++counter->events; });
  }
  for (int i = 0; i < 10; ++i) {
    ParticleSettings settings;
    settings.count = 40;
    // A life of 100 s outlasts the 2 s measured, so no burst ends and no object is removed while
    // allocations are counted.
    settings.lifetimeMin = settings.lifetimeMax = 100.0f;
    GameObject::Create("Burst")->AddComponent<ParticleSystem>(settings);
  }
  // One full step runs before the count starts, so whatever the first frame allocates is left out.
  Engine::Step(1.0f / 60.0f);

  // The registries are advanced directly instead of through Engine::Step, which limits the count
  // to the work of animators and particles.
  const long allocations = CountingNew::Count([] {
    for (int frame = 0; frame < 120; ++frame) {
      AnimatorRegistry::Instance().AdvanceAll(1.0f / 60.0f);
      ParticleRegistry::Instance().SimulateAll(1.0f / 60.0f, 1.0f / 60.0f);
    }
  });
  EXPECT_EQ(allocations, 0);
  // With 20 animators still registered, the zero above cannot come from an empty registry.
  EXPECT_EQ(AnimatorRegistry::Instance().count(), 20);
  Engine::Shutdown();
}

}  // namespace
}  // namespace Platform

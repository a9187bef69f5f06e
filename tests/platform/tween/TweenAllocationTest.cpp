// Running tweens must not touch the heap once the pool has grown: counted with a replaced operator new.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenStore.h"
#include "platform/tween/TweenSystem.h"
#include "support/CountingNew.h"

namespace Platform {
namespace {

class TweenAllocation : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{});
    Engine::AddSystem(CreateTweenSystem());
  }
  void TearDown() override { Engine::Shutdown(); }
};

// Drives the store as the tween step does, for frames after every tween was created.
void StepStore(int frames) {
  static std::int64_t frame = 1000;
  for (int i = 0; i < frames; ++i) TweenStore::Instance().Step(1.0f / 60.0f, ++frame);
}

TEST_F(TweenAllocation, RunningFramesAllocateNothing) {
  static int finished = 0;
  finished = 0;
  for (int i = 0; i < 40; ++i) {
    Transform& t = GameObject::Create("Item")->transform();
    Tween::Move(t, {1, 0, 0}, 100.0f);
    Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 100.0f);
    Tween::Rotate(t, Vector3(0, 90, 0), 100.0f).OnComplete([] { ++finished; });
  }
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(CountingNew::Count([] { StepStore(30); }), 0);
  EXPECT_EQ(Tween::ActiveCount(), 120);
}

TEST_F(TweenAllocation, EndingAndRestartingTweensReusesThePool) {
  static Transform* target = nullptr;
  target = &GameObject::Create("Item")->transform();
  auto churn = [] {
    for (int round = 0; round < 20; ++round) {
      for (int i = 0; i < 8; ++i) Tween::LocalMove(*target, {1, 0, 0}, 0.05f).OnComplete([] {});
      StepStore(5);
    }
  };
  churn();  // grows the pool to its working size
  ASSERT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(CountingNew::Count(churn), 0);
}

}  // namespace
}  // namespace Platform

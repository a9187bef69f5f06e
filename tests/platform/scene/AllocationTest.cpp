// Steady-state frames must not touch the heap: a counting global operator new watches a scene that
// runs per-frame steps, routines waiting on every kind of wait, and systems.
#include <gtest/gtest.h>

#include "platform/scene/Coroutine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "support/CountingNew.h"

using namespace Platform;

namespace {

class Busy : public Component {
public:
  int updates = 0;
  float acc = 0;
  Coroutine Waits() {
    while (true) {
      co_await NextFrame{};
      co_await WaitForSeconds{0.05f};
      co_await WaitForEndOfFrame{};
      co_await WaitUntil{[this] { return updates % 2 == 0; }};
    }
  }
  Coroutine Short() { co_await NextFrame{}; }

protected:
  void Update() override {
    ++updates;
    acc += transform().position().x;
  }
  void LateUpdate() override { acc *= 0.5f; }
};

class Toggler : public Component {
public:
  Busy* target = nullptr;

protected:
  void Update() override {
    // Switching another component off and on, and restarting short routines, is steady work too.
    target->SetEnabled(!target->enabled());
    if (target->enabled()) target->StartCoroutine(target->Short());
  }
};

class NoopSystem : public System {
public:
  int frames = 0;
  void OnFrame(FramePhase) override { ++frames; }
};

}  // namespace

TEST(SteadyFrames, AllocateNothing) {
  Engine::Init(EngineConfig{"", 3, 1080, 1920});
  Engine::AddSystem(std::make_unique<NoopSystem>());
  Busy* toggled = nullptr;
  Busy* first = nullptr;
  for (int i = 0; i < 200; ++i) {
    GameObject* root = GameObject::Create("busy");
    GameObject* child = GameObject::Create("child", &root->transform());
    auto* busy = child->AddComponent<Busy>();
    busy->StartCoroutine(busy->Waits());
    toggled = busy;
    if (!first) first = busy;
  }
  auto* toggler = GameObject::Create("toggler")->AddComponent<Toggler>();
  toggler->target = toggled;
  // Warm up: lists reach their size, routine frames fill the pool.
  for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60.0f);

  const long before = CountingNew::Total();
  for (int i = 0; i < 600; ++i) Engine::Step(1.0f / 60.0f);
  const long after = CountingNew::Total();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(first->updates, 720);
  Engine::Shutdown();
}

TEST(SteadyFrames, CounterSeesAllocations) {
  // The counter itself works: creating objects does allocate.
  Engine::Init(EngineConfig{"", 3, 1080, 1920});
  const long before = CountingNew::Total();
  GameObject::Create("x")->AddComponent<Busy>();
  EXPECT_GT(CountingNew::Total(), before);
  Engine::Shutdown();
}

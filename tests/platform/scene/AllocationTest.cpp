// Steady-state frames must not touch the heap: a counting global operator new watches a scene that
// runs per-frame steps, routines waiting on every kind of wait, and systems.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/scene/Coroutine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

  const long before = g_allocations.load();
  for (int i = 0; i < 600; ++i) Engine::Step(1.0f / 60.0f);
  const long after = g_allocations.load();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(first->updates, 720);
  Engine::Shutdown();
}

TEST(SteadyFrames, CounterSeesAllocations) {
  // The counter itself works: creating objects does allocate.
  Engine::Init(EngineConfig{"", 3, 1080, 1920});
  const long before = g_allocations.load();
  GameObject::Create("x")->AddComponent<Busy>();
  EXPECT_GT(g_allocations.load(), before);
  Engine::Shutdown();
}

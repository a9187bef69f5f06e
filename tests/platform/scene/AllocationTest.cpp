// Steady-state frames must not touch the heap: a counting global operator new watches a scene that
// runs per-frame steps, routines waiting on every kind of wait, and systems.
#include <gtest/gtest.h>

#include "platform/core/Event.h"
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

namespace {

// A part of a figure that listens to its parent's event, as guests' parts do.
class Listener : public Component {
public:
  Event<int> Changed;
  Listener* parentPart = nullptr;

protected:
  void OnEnable() override {
    if (parentPart) _heard = parentPart->Changed.Connect([this](int value) { _last = value; });
  }
  void OnDisable() override { _heard.Reset(); }
  void Update() override { Changed.Invoke(++_frames); }

private:
  Connection _heard;
  int _frames = 0;
  int _last = 0;
};

}  // namespace

// Things made and destroyed all the time (a dish, a guest: a tree of objects with components,
// events and a name longer than a string keeps in itself) stop reaching the heap once the pools have
// grown to the floor's size: their places, lists, handler lists and names are reused.
TEST(SteadyFrames, ObjectsMadeAndDestroyedAgainAndAgainAllocateNothingOnceWarm) {
  Engine::Init(EngineConfig{"", 3, 1080, 1920});
  Prefab dish;
  dish.name = "Dish of the house, large";
  dish.build = [](GameObject& root) {
    auto* base = root.AddComponent<Listener>();
    for (int i = 0; i < 3; ++i) {
      GameObject* part = GameObject::Create("part", &root.transform());
      part->AddComponent<Listener>()->parentPart = base;
      part->AddComponent<Busy>();
    }
  };
  std::vector<GameObject*> onTheFloor;
  onTheFloor.reserve(16);
  auto cycle = [&] {
    // A few at a time, each living a few frames, as dishes on a belt do.
    for (int frame = 0; frame < 40; ++frame) {
      if (frame % 4 == 0) onTheFloor.push_back(Instantiate(dish, nullptr));
      if (onTheFloor.size() > 6) {
        Destroy(onTheFloor.front());
        onTheFloor.erase(onTheFloor.begin());
      }
      Engine::Step(1.0f / 60.0f);
    }
  };
  for (int i = 0; i < 5; ++i) cycle();  // warm up: the pools reach the floor's size
  const long made = CountingNew::Count([&] {
    for (int i = 0; i < 20; ++i) cycle();
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(onTheFloor.size(), 6u);
  EXPECT_EQ(onTheFloor.back()->Name(), "Dish of the house, large");
  Engine::Shutdown();
}

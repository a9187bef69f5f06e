// Ray queries and the trigger step over a floor's worth of colliders.
#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// 200 colliders on a 20 x 10 grid, boxes, balls and capsules in turn, every tenth a trigger volume.
void BuildFloor() {
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("c");
    go->transform().SetPosition({static_cast<float>(i % 20) * 1.5f, 0.5f, static_cast<float>(i / 20) * 1.5f});
    go->transform().SetRotation(glm::angleAxis(static_cast<float>(i) * 0.3f, Vector3(0, 1, 0)));
    Collider* c = nullptr;
    switch (i % 3) {
      case 0: c = go->AddComponent<BoxCollider>(Vector3(1, 1, 1)); break;
      case 1: c = go->AddComponent<SphereCollider>(0.5f); break;
      default: c = go->AddComponent<CapsuleCollider>(0.3f, 1.0f); break;
    }
    c->isTrigger = i % 10 == 0;
  }
}

void BM_RaycastAll200(benchmark::State& state) {
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  BuildFloor();
  const Ray ray({-5, 0.5f, 0}, {1, 0, 0});  // along the first row
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = Physics::RaycastAll(ray).size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
  Engine::Shutdown();
}
BENCHMARK(BM_RaycastAll200);

void BM_TriggerStep200(benchmark::State& state) {
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  BuildFloor();
  for (auto _ : state) Physics::UpdateTriggers();
  Engine::Shutdown();
}
BENCHMARK(BM_TriggerStep200);

}  // namespace

BENCHMARK_MAIN();

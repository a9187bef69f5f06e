// Per-frame dispatch cost: 10,000 components with an empty Update stepped by the engine, against a
// plain loop of virtual calls over the same objects. The engine's frame also walks LateUpdate, the
// start queue, routines and systems, so the frame figure is the whole per-frame overhead.
#include <benchmark/benchmark.h>

#include <memory>
#include <memory>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "EmptyComponent.h"

using namespace Platform;

namespace {

constexpr int ComponentCount = 10000;

using Empty = EmptyComponent;

std::vector<Empty*> BuildScene() {
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  std::vector<Empty*> all;
  all.reserve(ComponentCount);
  for (int i = 0; i < ComponentCount; ++i) all.push_back(GameObject::Create("c")->AddComponent<Empty>());
  Engine::Step(1.0f / 60.0f);  // first frame: Start for everyone
  return all;
}

void BM_EngineFrame_10kEmptyUpdates(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) Engine::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * ComponentCount);
  Engine::Shutdown();
}
BENCHMARK(BM_EngineFrame_10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

// The update pass alone: what the engine adds to each component's call.
void BM_UpdatePass_10kEmptyUpdates(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) {
    Scene::Current().RunUpdates();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
  Engine::Shutdown();
}
BENCHMARK(BM_UpdatePass_10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop_10k(benchmark::State& state) {
  std::vector<Empty*> all = BuildScene();
  for (auto _ : state) {
    for (Empty* e : all) {
      benchmark::DoNotOptimize(e);
      e->Tick();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
  Engine::Shutdown();
}
BENCHMARK(BM_PlainVirtualLoop_10k)->Unit(benchmark::kMicrosecond);

// The peer the engine is measured against: 10,000 small objects, each made on its own with new, one
// virtual call each.

void BM_PlainVirtualLoop_10kNewObjects(benchmark::State& state) {
  std::vector<std::unique_ptr<SmallTicker>> owned;
  std::vector<SmallTicker*> all;
  for (int i = 0; i < ComponentCount; ++i) {
    owned.push_back(std::unique_ptr<SmallTicker>(new SmallTicker()));
    all.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (SmallTicker* t : all) {
      benchmark::DoNotOptimize(t);
      t->Tick();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_PlainVirtualLoop_10kNewObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

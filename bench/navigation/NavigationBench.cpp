// A crowd on a restaurant-sized floor stepped at 60 Hz: all 50 agents walking, and 5 walking while
// 45 stand at rest.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// One agent and the two ends of its route: a is where it was placed, b the same point mirrored
// through the floor's centre. towardsB remembers which end was ordered last.
struct Walker {
  NavMeshAgent* agent;
  Vector3 a;
  Vector3 b;
  bool towardsB;
};

std::vector<Walker> BuildCrowd(int walking) {
  NavMeshBuildSource source;
  source.AddRectangle({0, 0}, {30, 30});
  // Centres at x = -9, -3, 3 and 9 on z = 0. Guests start at negative z and aim for positive z, so
  // this row lies between them and their targets.
  for (int i = 0; i < 4; ++i) source.AddObstacle({-9.0f + 6.0f * static_cast<float>(i), 0.5f, 0}, {2, 1, 4});
  NavMesh::Build(source);
  std::vector<Walker> crowd;
  for (int i = 0; i < 50; ++i) {
    // Ten guests to a row, five rows: guest 0 stands at (-12, -12), guest 49 at (11.4, -7.2). The
    // row number needs the integer division done before the cast.
    const float x = -12.0f + static_cast<float>(i % 10) * 2.6f;
    const float z = -12.0f + static_cast<float>(i / 10) * 1.2f;
    GameObject* go = GameObject::Create("guest");
    go->transform().SetPosition({x, 0, z});
    NavMeshAgent* agent = go->AddComponent<NavMeshAgent>();
    agent->avoidancePriority = i % 100;
    // Across the floor and back, through the others coming the other way.
    Walker w{agent, Vector3(x, 0, z), Vector3(-x, 0, -z), true};
    if (i < walking) agent->SetDestination(w.b);
    crowd.push_back(w);
  }
  return crowd;
}

void KeepWalking(std::vector<Walker>& crowd, int walking) {
  // Only the first `walking` entries ever get a destination, so the count must not exceed the
  // crowd's 50.
  for (int i = 0; i < walking; ++i) {
    Walker& w = crowd[static_cast<std::size_t>(i)];
    if (w.agent->isMoving()) continue;
    w.towardsB = !w.towardsB;
    w.agent->SetDestination(w.towardsB ? w.b : w.a);
  }
}

void RunCrowd(benchmark::State& state, int walking) {
  Log::SetSink([](LogLevel, std::string_view) {});
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  std::vector<Walker> crowd = BuildCrowd(walking);
  // Stepping this world directly, not the engine, keeps the other systems out of the timing.
  // KeepWalking's scan and new destinations do count.
  Detail::NavigationWorld& world = Detail::NavigationWorld::Instance();
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);  // paths found, everyone under way
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    KeepWalking(crowd, walking);
  }
  state.counters["moving"] = world.movingCount();
  Engine::Shutdown();
  NavMesh::Clear();
  Log::SetSink(nullptr);
}

void BM_Crowd50Walking(benchmark::State& state) { RunCrowd(state, 50); }
void BM_Crowd5Walking45AtRest(benchmark::State& state) { RunCrowd(state, 5); }
BENCHMARK(BM_Crowd50Walking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd5Walking45AtRest)->Unit(benchmark::kMicrosecond);

void BM_BuildFloorNavMesh(benchmark::State& state) {
  NavMeshBuildSource source;
  source.AddRectangle({0, 0}, {30, 30});
  for (int i = 0; i < 4; ++i) source.AddObstacle({-9.0f + 6.0f * static_cast<float>(i), 0.5f, 0}, {2, 1, 4});
  // The source is filled once beforehand, so only the build itself is timed.
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(source));
  NavMesh::Clear();
}
BENCHMARK(BM_BuildFloorNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// One frame of the first restaurant with every zone bought, every chair seated and every waiting slot
// full (see FullFloor.h).
//
// Reported: the median time of one frame, and the allocations of the steady frames (those in which no
// chef finished a dish: a finished dish makes a new dish object, the one allocation made on purpose).
#include <benchmark/benchmark.h>

#include <vector>

#include "FullFloor.h"
#include "support/FrameSampler.h"

namespace {

void BM_GuestsFrame(benchmark::State& state) {
  FullFloor::Level level = FullFloor::Build(VELMORA_CONTENT_DIR);
  int cooks = 0;
  std::vector<Platform::Connection> cooked;
  for (auto* chef : level.chefs) {
    cooked.push_back(chef->Cooked().Connect(
        [&cooks](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { ++cooks; }));
  }
  FrameSampler frames;
  for (auto _ : state) frames.Step(FullFloor::Frame, cooks);
  frames.Publish(state);
  state.counters["dishes_cooked"] = static_cast<double>(cooks);
  state.counters["seated"] = static_cast<double>(FullFloor::SeatedNow());
  state.counters["waiting"] = static_cast<double>(FullFloor::WaitingNow());
  state.counters["guests_at_rest"] = FullFloor::AllAtRest() ? 1.0 : 0.0;
  cooked.clear();
  FullFloor::TearDown(level);
}

BENCHMARK(BM_GuestsFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

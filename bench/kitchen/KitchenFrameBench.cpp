// One frame of the first restaurant with both chefs, the larger table and a full belt of 40 dishes
// (the chefs' new dishes wait at their counters and are offered every half second).
//
// Reported: the median time of one frame over the measured frames, and the allocations of the steady
// frames: those in which no chef finished a dish (a finished dish makes a new dish object, which is
// the one allocation the kitchen makes on purpose).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "buyzone/CurrencyPaySource.h"
#include "currency/CurrencyPresenter.h"
#include "levels/LevelLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "presenter/ChefPresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "support/FrameSampler.h"
#include "support/FullBelt.h"

namespace {

}  // namespace

namespace {

constexpr float Frame = 1.0f / 60.0f;

struct Level {
  std::filesystem::path dataDir;
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
};

Level BuildFullKitchen() {
  Level level;
  level.dataDir = std::filesystem::temp_directory_path() / ("velmora-kitchen-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(level.dataDir);
  Platform::Runtime::Start(Platform::EngineConfig{level.dataDir.string(), 7, 1080, 1920});
  if (!std::getenv("VELMORA_CONTENT")) VelmoraLevels::LevelLoader::SetContentRoot(VELMORA_CONTENT_DIR);
  VelmoraLevels::LevelLoader::Install();
  Platform::SceneManager::LoadScene("content/levels/restaurant1.json");
  Platform::Engine::Step(Frame);

  auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>();
  wallet->Model().Add(Platform::BigInteger(100000));
  for (const char* guid : {"r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east"}) {
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType<VelmoraBuyZone::BuyZonePresenter>(zones, true);
    for (auto* zone : zones) {
      if (zone->GUID() != guid) continue;
      VelmoraPresenter::CurrencyPaySource pay(wallet->SharedModel());
      zone->Buy(pay);
    }
    Platform::Engine::Step(Frame);
  }
  Platform::FindObjectsOfType<VelmoraPresenter::ChefPresenter>(level.chefs);
  FillBelt(level.chefs);
  // Let the glides end, the first dishes wait and every pool reach its size.
  for (int i = 0; i < 600; ++i) Platform::Engine::Step(Frame);
  return level;
}

void BM_KitchenFrame(benchmark::State& state) {
  Level level = BuildFullKitchen();
  int cooks = 0;
  std::vector<Platform::Connection> cooked;
  for (auto* chef : level.chefs) {
    cooked.push_back(chef->Cooked().Connect(
        [&cooks](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { ++cooks; }));
  }
  FrameSampler frames;
  for (auto _ : state) frames.Step(Frame, cooks);
  frames.Publish(state);
  state.counters["dishes_cooked"] = static_cast<double>(cooks);
  state.counters["chefs"] = static_cast<double>(level.chefs.size());
  state.counters["dishes_on_belt"] =
      static_cast<double>(Platform::FindObjectOfType<VelmoraPresenter::TableParts>()->Active()->Foods().size());
  cooked.clear();
  Platform::Runtime::Stop();
  std::filesystem::remove_all(level.dataDir);
}

BENCHMARK(BM_KitchenFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

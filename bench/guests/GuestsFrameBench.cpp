// One frame of the first restaurant with every zone bought, a guest seated on every chair, a guest
// waiting in every slot and the larger belt full of dishes riding past the chairs' eating triggers.
// The seated guests want a dish nobody cooks, so they stay seated; the waiting ones are patient (as
// the first guests of a level are), so the floor stays as it is while the frames are measured.
//
// Reported: the median time of one frame, and the allocations of the steady frames (those in which no
// chef finished a dish: a finished dish makes a new dish object, the one allocation made on purpose).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <unistd.h>
#include <vector>

#include "currency/CurrencyPresenter.h"
#include "levels/LevelLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "presenter/AIMovement.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/ChefPresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "tutorial/Tutorial.h"
#include "support/FrameSampler.h"

namespace {

}  // namespace

namespace {

using VelmoraPresenter::GuestPresenter;

constexpr float Frame = 1.0f / 60.0f;
const char* const EveryZone[] = {"r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east", "r1-zone-slot-2",
                                 "r1-zone-slot-3",     "r1-zone-slot-4",     "r1-zone-slot-5",     "r1-zone-chair-e1",
                                 "r1-zone-chair-w2",   "r1-zone-chair-e2",   "r1-zone-chair-w3",   "r1-zone-chair-e3"};

struct Level {
  std::filesystem::path dataDir;
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  int seated = 0;
  int waiting = 0;
};

template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  Platform::FindObjectsOfType<T>(found);
  return found;
}

// A guest made as the factory makes one, patient, wanting only a dish that is never cooked.
GuestPresenter& MakeGuest(VelmoraPresenter::GuestFactory& factory, Platform::Vector3 at, Platform::Vector3 target) {
  Platform::GameObject* object = Platform::Instantiate(*factory.Templates().front(), nullptr, at, Platform::Quaternion(1, 0, 0, 0));
  GuestPresenter& guest = *object->GetComponent<GuestPresenter>();
  VelmoraPresenter::RecipeItemMetadata uncooked;
  uncooked.ItemID = "r1-sashimi";
  guest.Init(target, factory.ExitAreas(), std::numeric_limits<float>::infinity(), 1, uncooked);
  object->GetComponent<VelmoraPresenter::GuestPayer>()->Init(1.0f);
  return guest;
}

bool AllAtRest() {
  for (auto* guest : All<GuestPresenter>()) {
    if (!guest->Movement().Completed()) return false;
  }
  return true;
}

Level BuildFullFloor() {
  Level level;
  level.dataDir = std::filesystem::temp_directory_path() / ("velmora-guests-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(level.dataDir);
  Platform::Runtime::Start(Platform::EngineConfig{level.dataDir.string(), 7, 1080, 1920});
  if (!std::getenv("VELMORA_CONTENT")) VelmoraLevels::LevelLoader::SetContentRoot(VELMORA_CONTENT_DIR);
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  for (const char* guid : EveryZone) Platform::Prefs::SetString(guid, "0");
  VelmoraLevels::LevelLoader::Install();
  Platform::SceneManager::LoadScene("content/levels/restaurant1.json");
  Platform::Engine::Step(Frame);
  Platform::Engine::Step(Frame);

  auto& factory = *Platform::FindObjectOfType<VelmoraPresenter::GuestFactory>();
  factory.Stop();
  for (auto* guest : All<GuestPresenter>()) Platform::Destroy(&guest->gameObject());
  Platform::Engine::Step(Frame);

  const Platform::Vector3 door(-6.0f, 0.0f, -10.0f);
  for (VelmoraPresenter::ChairPresenter* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) {
    GuestPresenter& guest = MakeGuest(factory, door, chair->transform().position());
    chair->Bind(guest);
    ++level.seated;
  }
  for (auto* slot : All<VelmoraPresenter::WaitingSlot>()) {
    GuestPresenter& guest = MakeGuest(factory, door, slot->transform().position());
    slot->Bind(guest);
    ++level.waiting;
  }
  factory.StartSpawn();  // its attempts find every slot taken

  Platform::FindObjectsOfType<VelmoraPresenter::ChefPresenter>(level.chefs);
  VelmoraPresenter::TablePresenter& table = *Platform::FindObjectOfType<VelmoraPresenter::TableParts>()->Active();
  while (static_cast<int>(table.Foods().size()) < table.Capacity()) {
    VelmoraPresenter::ChefPresenter& chef = *level.chefs[table.Foods().size() % level.chefs.size()];
    const std::string& itemID = chef.Data().DefaultFood().ItemID();
    Platform::GameObject* copy = Platform::Instantiate(*chef.Data().GetTemplate(itemID));
    auto* dish = copy->GetComponent<VelmoraPresenter::FoodPresenter>();
    dish->Init(VelmoraModel::Food(Platform::BigInteger(5), itemID));
    table.AddForce(*dish);
  }
  // Let everyone arrive and sit, the glides end and every pool reach its size.
  for (int i = 0; i < 60 * 60 && !AllAtRest(); ++i) Platform::Engine::Step(Frame);
  for (int i = 0; i < 600; ++i) Platform::Engine::Step(Frame);
  return level;
}

void BM_GuestsFrame(benchmark::State& state) {
  Level level = BuildFullFloor();
  int cooks = 0;
  std::vector<Platform::Connection> cooked;
  for (auto* chef : level.chefs) {
    cooked.push_back(chef->Cooked.Connect(
        [&cooks](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { ++cooks; }));
  }
  FrameSampler frames;
  for (auto _ : state) frames.Step(Frame, cooks);
  int seatedNow = 0;
  for (auto* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) seatedNow += chair->IsBinded();
  int waitingNow = 0;
  for (auto* slot : All<VelmoraPresenter::WaitingSlot>()) waitingNow += !slot->Free();
  frames.Publish(state);
  state.counters["dishes_cooked"] = static_cast<double>(cooks);
  state.counters["seated"] = static_cast<double>(seatedNow);
  state.counters["waiting"] = static_cast<double>(waitingNow);
  state.counters["guests_at_rest"] = AllAtRest() ? 1.0 : 0.0;
  cooked.clear();
  Platform::Runtime::Stop();
  std::filesystem::remove_all(level.dataDir);
}

BENCHMARK(BM_GuestsFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

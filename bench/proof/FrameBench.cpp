// Timed frames without drawing (the null renderer with drawing paused, as the headless game runs):
//
//   proof_frame_bench restaurant [game minutes, default 5]
//     Restaurant one on a fresh device, the bot playing until every zone is bought, then the given game
//     time of bot play measured frame by frame. The level list holds restaurant one only, so the bot
//     stays on its floor.
//   proof_frame_bench run [game minutes, default 10] [seed, default 7]
//     The headless bot run (`velmora --headless --bot`, analytics file included) on a fresh device, every
//     frame after the first game minute counted, eventful or not; with VELMORA_ALLOC_TRACE=N the first
//     N frames that allocated print where. Fails (exit 1) when any of them allocated.
//   proof_frame_bench chairs [counts, default 10 50 200]
//     A generated level file per count (FloorGenerator.h), written to a temporary content folder and
//     passed through the level checks, loaded as the game loads a level; a guest seated on every chair,
//     every waiting slot taken, the belt full; once every guest has come to rest (a run in which one is
//     still walking after a minute of game time fails), 3000 frames measured.
//
// Per run: median, 99th percentile and largest frame, and the allocations of the steady frames. A frame
// is steady when nothing new happens in it: no dish cooked, no object made or destroyed (a dish, a guest, an effect), no
// guest arriving where it walked to, no coin earned or spent, no touch by the bot. With VELMORA_ALLOC_TRACE=N the first N allocating steady
// frames print where they allocated.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FloorGenerator.h"
#include "Game.h"
#include "bot/Bot.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelLoader.h"
#include "levels/LookData.h"
#include "levels/LevelsDataBase.h"
#include "balance/PlayLedger.h"
#include "platform/integration/Integration.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/UiLayout.h"
#include "platform/render/RenderSystem.h"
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
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "tutorial/Tutorial.h"

namespace {

std::atomic<long> g_allocations{0};

// Where the allocations of the current frame came from, kept without allocating.
constexpr int TraceDepth = 24;
constexpr int TracedPerFrame = 64;
bool g_tracing = false;
thread_local bool g_inTrace = false;
void* g_traces[TracedPerFrame][TraceDepth];
int g_traceDepths[TracedPerFrame];
int g_traced = 0;

void RememberCaller() {
  if (!g_tracing || g_inTrace || g_traced >= TracedPerFrame) return;
  g_inTrace = true;
  g_traceDepths[g_traced] = ::backtrace(g_traces[g_traced], TraceDepth);
  ++g_traced;
  g_inTrace = false;
}

}  // namespace

// Counting every allocation of the process; the replaced pair below frees what it allocated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  RememberCaller();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
using VelmoraPresenter::GuestPresenter;
constexpr float Frame = 1.0f / 60.0f;

template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  Platform::FindObjectsOfType<T>(found);
  return found;
}

fs::path FreshDir(const char* what) {
  const fs::path dir = fs::temp_directory_path() / (std::string("velmora-frame-bench-") + what + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// What a frame changed that a player could notice; equal before and after a steady frame.
long g_cooks = 0;  // dishes finished by the chefs, counted through their Cooked events

struct Marks {
  long cooks = 0;
  int objects = 0;
  int arrived = 0;  // guests at the end of their walk (at a slot, a chair, the door)
  Platform::BigInteger coins;
  int taps = 0;

  static Marks Now(const VelmoraApp::Bot* bot) {
    Marks m;
    m.cooks = g_cooks;
    m.objects = Platform::Scene::Current().objectCount();
    for (auto* guest : All<GuestPresenter>()) m.arrived += guest->Movement().Completed() ? 1 : 0;
    if (const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>()) m.coins = wallet->Model().Value();
    m.taps = bot ? bot->tapsDelivered() : 0;
    return m;
  }
  bool operator==(const Marks& other) const { return cooks == other.cooks && objects == other.objects && arrived == other.arrived && coins == other.coins && taps == other.taps; }
};

struct FrameFigures {
  std::vector<double> micros;
  long steadyFrames = 0;
  long steadyAllocations = 0;
  long allocatingSteadyFrames = 0;
  int tracesPrinted = 0;
};

void PrintTraces(long frame, long allocations) {
  std::printf("  steady frame %ld allocated %ld times; first callers:\n", frame, allocations);
  std::fflush(stdout);
  for (int i = 0; i < g_traced; ++i) {
    std::printf("  -- allocation %d\n", i + 1);
    std::fflush(stdout);
    ::backtrace_symbols_fd(g_traces[i] + 1, g_traceDepths[i] - 1, STDOUT_FILENO);
  }
}

// Steps `frames` frames, timing each and sorting them into steady and eventful ones.
FrameFigures Measure(long frames, const VelmoraApp::Bot* bot) {
  std::vector<Platform::Connection> cooked;
  for (auto* chef : All<VelmoraPresenter::ChefPresenter>()) {
    cooked.push_back(chef->Cooked().Connect(
        [](VelmoraPresenter::ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&) { ++g_cooks; }));
  }
  FrameFigures figures;
  figures.micros.reserve(static_cast<std::size_t>(frames));
  const char* traceEnv = std::getenv("VELMORA_ALLOC_TRACE");
  const bool wantTraces = traceEnv != nullptr;
  const int traceFrames = wantTraces ? std::max(1, std::atoi(traceEnv)) : 0;
  Marks before = Marks::Now(bot);
  for (long frame = 0; frame < frames; ++frame) {
    g_traced = 0;
    g_tracing = wantTraces;
    const long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    Platform::Engine::Step(Frame);
    const auto end = std::chrono::steady_clock::now();
    const long allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
    g_tracing = false;
    figures.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    const Marks after = Marks::Now(bot);
    if (after == before) {
      ++figures.steadyFrames;
      figures.steadyAllocations += allocations;
      if (allocations > 0) {
        ++figures.allocatingSteadyFrames;
        if (wantTraces && figures.tracesPrinted < traceFrames) {
          ++figures.tracesPrinted;
          PrintTraces(frame, allocations);
        }
      }
    }
    before = after;
  }
  std::sort(figures.micros.begin(), figures.micros.end());
  return figures;
}

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0.0;
  const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

void Print(const char* what, const FrameFigures& f) {
  std::printf("%s: %zu frames, median %.1f us, p99 %.1f us, max %.1f us; steady frames %ld, allocations in them %ld, "
              "steady frames that allocated %ld\n",
              what, f.micros.size(), Percentile(f.micros, 0.5), Percentile(f.micros, 0.99), f.micros.empty() ? 0.0 : f.micros.back(),
              f.steadyFrames, f.steadyAllocations, f.allocatingSteadyFrames);
  std::fflush(stdout);
}

bool EveryZoneBought() {
  const auto zones = All<VelmoraBuyZone::BuyZonePresenter>();
  if (zones.empty()) return false;
  for (const auto* zone : zones) {
    if (!zone->IsUnlocked()) return false;
  }
  return true;
}

int RestaurantOne(double minutes) {
  const auto all = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  auto onlyFirst = std::make_shared<const VelmoraLevels::Data::LevelsDataBase>(std::vector<VelmoraLevels::Data::LevelData>{all->First()});
  const fs::path dir = FreshDir("restaurant");
  Platform::Runtime::Start(Platform::EngineConfig{dir.string(), 3, 1080, 1920});
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(1080, 1920));
  render->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(render));
  auto bot = std::make_unique<VelmoraApp::Bot>();
  const VelmoraApp::Bot* player = bot.get();
  Platform::Engine::AddSystem(std::move(bot));
  Velmora::Game::Start(onlyFirst);

  long frames = 0;
  const long limit = 60L * 3600L;
  while (!EveryZoneBought() && frames < limit) {
    Platform::Engine::Step(Frame);
    ++frames;
  }
  if (!EveryZoneBought()) {
    std::printf("restaurant one: the bot had not bought every zone after an hour of game time\n");
    Platform::Runtime::Stop();
    return 1;
  }
  std::printf("restaurant one: every zone bought after %.1f game minutes (%s)\n", static_cast<double>(frames) / 3600.0,
              Platform::SceneManager::ActiveScenePath().c_str());
  for (int i = 0; i < 3600; ++i) Platform::Engine::Step(Frame);  // a minute more: pools and lists reach their size
  const FrameFigures figures = Measure(static_cast<long>(minutes * 3600.0), player);
  const std::size_t guests = All<GuestPresenter>().size();
  Print("restaurant one, every zone bought, bot playing", figures);
  std::printf("  guests on the floor at the end: %zu, taps by the bot: %d\n", guests, player->tapsDelivered());
  Platform::Runtime::Stop();
  fs::remove_all(dir);
  return 0;
}

int WholeRun(double minutes, std::uint32_t seed) {
  const fs::path dir = FreshDir("run");
  Platform::Runtime::Start(Platform::EngineConfig{dir.string(), seed, 1080, 1920});
  Platform::Integration::Set(std::make_shared<Platform::JsonLinesIntegration>((dir / Platform::JsonLinesIntegration::FileName).string()));
  Platform::Engine::AddSystem(std::make_unique<VelmoraApp::PlayLedger>());
  Platform::Engine::AddSystem(std::make_unique<VelmoraApp::Bot>(VelmoraApp::Bot::Pace::Machine, seed));
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(1080, 1920));
  render->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(render));
  Platform::UiLayout::SetFrameLayout(false);
  Velmora::Game::Start();
  for (int i = 0; i < 3600; ++i) Platform::Engine::Step(Frame);
  const char* traceEnv = std::getenv("VELMORA_ALLOC_TRACE");
  const int traceFrames = traceEnv ? std::max(1, std::atoi(traceEnv)) : 0;
  const long frames = static_cast<long>((minutes - 1.0) * 3600.0);
  long allocatingFrames = 0;
  long allocations = 0;
  for (long frame = 0; frame < frames; ++frame) {
    g_traced = 0;
    g_tracing = traceFrames > 0;
    const long before = g_allocations.load(std::memory_order_relaxed);
    Platform::Engine::Step(Frame);
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    g_tracing = false;
    if (made == 0) continue;
    allocations += made;
    if (allocatingFrames++ < traceFrames) PrintTraces(3600 + frame, made);
  }
  std::printf("run of %.1f game minutes, seed %u: %ld frames after the first minute, %ld of them allocated (%ld allocations); %s\n",
              minutes, seed, frames, allocatingFrames, allocations, Platform::SceneManager::ActiveScenePath().c_str());
  Platform::UiLayout::SetFrameLayout(true);
  Platform::Runtime::Stop();
  Platform::Integration::Set(nullptr);
  fs::remove_all(dir);
  // The goal: no frame after the first minute reaches the heap.
  return allocatingFrames == 0 ? 0 : 1;
}

// A guest made as the factory makes one, patient, wanting only a dish that is never cooked.
GuestPresenter& MakeGuest(VelmoraPresenter::GuestFactory& factory, Platform::Vector3 at, Platform::Vector3 target) {
  Platform::GameObject* object = Platform::Instantiate(*factory.Templates().front(), nullptr, at, Platform::Quaternion(1, 0, 0, 0));
  GuestPresenter& guest = *object->GetComponent<GuestPresenter>();
  VelmoraPresenter::RecipeItemMetadata uncooked;
  uncooked.ItemID = VelmoraProofBench::FloorGenerator::UncookedItemID;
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

int Chairs(int count) {
  const VelmoraProofBench::GeneratedFloor floor = VelmoraProofBench::FloorGenerator::Make(count);
  const fs::path content = FreshDir("content");
  fs::create_directories(content / "levels");
  const std::string name = "generated" + std::to_string(count) + ".json";
  std::ofstream(content / "levels" / name) << floor.text;
  std::ofstream(content / VelmoraLevels::Data::LevelsDataBase::FileName)
      << "{\"levels\": [{\"id\": \"generated\", \"name\": \"Generated\", \"icon\": \"\", \"price\": \"0\", "
         "\"scene\": \"content/levels/" << name << "\"}]}\n";
  const std::vector<std::string> faults = VelmoraLevels::LevelBuilder::Standard().Check(name, floor.text);
  if (!faults.empty()) {
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    return 1;
  }

  const fs::path dir = FreshDir("store");
  Platform::Runtime::Start(Platform::EngineConfig{dir.string(), 7, 1080, 1920});
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(1080, 1920));
  render->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(render));
  // The generated floor, with the game's own looks.
  VelmoraLevels::LookData::SetContentRoot(VelmoraLevels::LevelLoader::ContentRoot());
  VelmoraLevels::LevelLoader::SetContentRoot(content);
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  Velmora::Game::Install();
  Platform::SceneManager::LoadScene("content/levels/" + name);
  Platform::Engine::Step(Frame);
  Platform::Engine::Step(Frame);

  auto& factory = *Platform::FindObjectOfType<VelmoraPresenter::GuestFactory>();
  factory.Stop();
  for (auto* guest : All<GuestPresenter>()) Platform::Destroy(&guest->gameObject());
  Platform::Engine::Step(Frame);

  int seated = 0;
  for (VelmoraPresenter::ChairPresenter* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) {
    const Platform::Vector3 seat = chair->transform().position();
    const Platform::Vector3 start(seat.x, 0.0f, seat.z < 0.0f ? seat.z - 1.5f : seat.z + 1.5f);
    chair->Bind(MakeGuest(factory, start, seat));
    ++seated;
  }
  int waiting = 0;
  for (auto* slot : All<VelmoraPresenter::WaitingSlot>()) {
    const Platform::Vector3 at = slot->transform().position();
    slot->Bind(MakeGuest(factory, at + Platform::Vector3(0.0f, 0.0f, -0.5f), at));
    ++waiting;
  }
  factory.StartSpawn();  // its attempts find every slot taken

  const auto chefs = All<VelmoraPresenter::ChefPresenter>();
  VelmoraPresenter::TablePresenter& table = *Platform::FindObjectOfType<VelmoraPresenter::TableParts>()->Active();
  while (static_cast<int>(table.Foods().size()) < table.Capacity()) {
    VelmoraPresenter::ChefPresenter& chef = *chefs.front();
    const std::string& itemID = chef.Data().DefaultFood().ItemID();
    auto* dish = Platform::Instantiate(*chef.Data().GetTemplate(itemID))->GetComponent<VelmoraPresenter::FoodPresenter>();
    dish->Init(VelmoraModel::Food(Platform::BigInteger(5), itemID));
    table.AddForce(*dish);
  }
  for (int i = 0; i < 60 * 60 && !AllAtRest(); ++i) Platform::Engine::Step(Frame);
  const bool rested = AllAtRest();
  for (int i = 0; i < 600; ++i) Platform::Engine::Step(Frame);

  const FrameFigures figures = Measure(3000, nullptr);
  int seatedNow = 0;
  for (auto* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) seatedNow += chair->IsBinded();
  const std::string what = std::to_string(count) + " chairs";
  Print(what.c_str(), figures);
  std::printf("  level file %s passed the checks; %d guests seated (%d still at the end), %d waiting, %zu dishes on a belt "
              "of %d, everyone at rest before measuring: %s; median per chair %.2f us\n",
              name.c_str(), seated, seatedNow, waiting, table.Foods().size(), table.Capacity(), rested ? "yes" : "no",
              Percentile(figures.micros, 0.5) / count);
  std::fflush(stdout);
  Platform::Runtime::Stop();
  fs::remove_all(dir);
  fs::remove_all(content);
  // Figures of a floor where guests were still walking are not the seated floor this run describes.
  if (!rested) std::printf("  FAILED: guests were still walking after a minute of game time\n");
  return seatedNow == count && rested ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!std::getenv("VELMORA_CONTENT")) VelmoraLevels::LevelLoader::SetContentRoot(VELMORA_CONTENT_DIR);
  if (mode == "run") return WholeRun(argc > 2 ? std::atof(argv[2]) : 10.0, argc > 3 ? static_cast<std::uint32_t>(std::atoi(argv[3])) : 7u);
  if (mode == "restaurant") return RestaurantOne(argc > 2 ? std::atof(argv[2]) : 5.0);
  if (mode == "chairs") {
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {10, 50, 200};
    int status = 0;
    for (int count : counts) status |= Chairs(count);
    return status;
  }
  std::fprintf(stderr, "usage: proof_frame_bench restaurant [game minutes] | run [game minutes] [seed] | chairs [count ...]\n");
  return 2;
}

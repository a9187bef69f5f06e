/*
 * Sets up a restaurant whose chairs and waiting slots are all taken by guests wanting a dish that
 * is not cooked, so the crowd stays put while it is measured. Build prepares the store, loads the
 * level, replaces the guests already there with its own, fills the belt and steps the engine until
 * the floor settles. The counting functions read the running scene, so they belong between Build
 * and TearDown. TearDown takes the Level that Build returned, because it holds the data directory
 * to delete.
 */
#include "FullFloor.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <unistd.h>

#include "levels/LevelLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "support/FullBelt.h"
#include "presenter/AIMovement.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/FoodPresenter.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "tutorial/Tutorial.h"

namespace FullFloor {
namespace {

using VelmoraPresenter::GuestPresenter;

const char* const EveryZone[] = {"r1-zone-chef-ramen", "r1-zone-table-west", "r1-zone-table-east", "r1-zone-slot-2",
                                 "r1-zone-slot-3",     "r1-zone-slot-4",     "r1-zone-slot-5",     "r1-zone-chair-e1",
                                 "r1-zone-chair-w2",   "r1-zone-chair-e2",   "r1-zone-chair-w3",   "r1-zone-chair-e3"};

// Searches the scene anew at each call; the pointers are not owned and should not be kept once
// objects are destroyed.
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

}  // namespace

// Also true when there are no guests at all.
bool AllAtRest() {
  for (auto* guest : All<GuestPresenter>()) {
    if (!guest->Movement().Completed()) return false;
  }
  return true;
}

// Adds each chair's bound flag as 0 or 1. The chair list is used directly, so a level that has one
// must be loaded.
int SeatedNow() {
  int seated = 0;
  for (auto* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) seated += chair->IsBinded();
  return seated;
}

int WaitingNow() {
  int waiting = 0;
  for (auto* slot : All<VelmoraPresenter::WaitingSlot>()) waiting += !slot->Free();
  return waiting;
}

Level Build(const char* contentRoot) {
  Level level;
  // The process id keeps benches running side by side apart. A second Build in the same process
  // gets the same path, so call TearDown in between.
  level.dataDir = std::filesystem::temp_directory_path() / ("velmora-guests-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(level.dataDir);
  Platform::Runtime::Start(Platform::EngineConfig{level.dataDir.string(), 7, 1080, 1920});
  // When VELMORA_CONTENT is set, the contentRoot argument is ignored.
  if (!std::getenv("VELMORA_CONTENT")) VelmoraLevels::LevelLoader::SetContentRoot(contentRoot);
  // These values go into the store ahead of LoadScene, so they are in place before the level's
  // objects exist.
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
  for (const char* guid : EveryZone) Platform::Prefs::SetString(guid, "0");
  VelmoraLevels::LevelLoader::Install();
  Platform::SceneManager::LoadScene("content/levels/restaurant1.json");
  Platform::Engine::Step(Frame);
  Platform::Engine::Step(Frame);

  auto& factory = *Platform::FindObjectOfType<VelmoraPresenter::GuestFactory>();
  // Spawning stops before the clearing, so no new guest takes a place before the loops below fill
  // them.
  factory.Stop();
  for (auto* guest : All<GuestPresenter>()) Platform::Destroy(&guest->gameObject());
  Platform::Engine::Step(Frame);

  const Platform::Vector3 door(-6.0f, 0.0f, -10.0f);
  for (VelmoraPresenter::ChairPresenter* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) {
    GuestPresenter& guest = MakeGuest(factory, door, chair->transform().position());
    // Bound while the guest is still at the door, so the chair is assigned before the walk to it
    // begins.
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
  FillBelt(level.chefs);
  // Let everyone arrive and sit, the glides end and every pool reach its size.
  for (int i = 0; i < 60 * 60 && !AllAtRest(); ++i) Platform::Engine::Step(Frame);
  // The wait above gives up after 3600 steps even if someone is still moving; these 600 steps run
  // in either case.
  for (int i = 0; i < 600; ++i) Platform::Engine::Step(Frame);
  return level;
}

void TearDown(const Level& level) {
  // The runtime stops first, so the game is no longer running on the directory when it is deleted.
  Platform::Runtime::Stop();
  std::filesystem::remove_all(level.dataDir);
}

}  // namespace FullFloor

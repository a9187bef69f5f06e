/*
 * A coroutine repeats one cycle: read the delay, gather the free slots, create at most one guest,
 * wait. A spawn first draws the slot, template, starting point and demands, and only then
 * instantiates the guest, initialises it and binds it to the slot. StartSpawn and Stop control the
 * loop by hand, and a running flag keeps two loops from working at once.
 */
#include "presenter/GuestFactory.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/WaitingSlot.h"
#include "presenter/WaitingSlotList.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

namespace {
const char* const InvalidState = "Operation is not valid due to the current state of the object.";
}

GuestFactory::GuestFactory(Settings settings)
    : _slotsList(settings.slotsList),
      _templates(std::move(settings.templates)),
      _vipTemplates(std::move(settings.vipTemplates)),
      _settings(settings.settings) {
  for (BoxArea* area : settings.spawnAreas) _spawnAreas.emplace_back(area);
  for (BoxArea* area : settings.exitAreas) _exitAreas.emplace_back(area);
}

void GuestFactory::OnEnable() {
  // Spawning starts with the component; routines can first run once it is enabled.
  if (_created) return;
  // Only the first enable starts the loop. After a disable it stays off until StartSpawn is
  // called.
  _created = true;
  StartSpawn();
}

void GuestFactory::OnDisable() {
  // The engine stops the routine with the component.
  _spawner.Reset();
  _spawning = false;
}

void GuestFactory::StartSpawn() {
  if (_spawning) throw Platform::InvalidOperationException(InvalidState);
  // The spare room keeps later attempts from reallocating: 5 listed slots reserve 13 places, so
  // the list may grow by eight first.
  _freeSlots.reserve(_slotsList ? _slotsList->Data().size() + 8 : 8);
  _spawner = StartCoroutine(Spawner());
  // The flag follows the handle, so if no routine was started, StartSpawn can be called again
  // without an error.
  _spawning = static_cast<bool>(_spawner);
}

void GuestFactory::Stop() {
  if (!_spawning) throw Platform::InvalidOperationException(InvalidState);
  StopCoroutine(_spawner);
  _spawner.Reset();
  _spawning = false;
}

Platform::Coroutine GuestFactory::Spawner() {
  co_await Platform::NextFrame{};
  while (true) {
    // The delay is read before the spawn but used after it, so it reflects progress at the start
    // of the cycle. A cycle that is paused or finds no slot still waits the full delay.
    const float delay = _settings->SpawnDelay();
    CollectFreeSlots();
    if (!_freeSlots.empty() && !PauseManagerUtil::PauseManager::IsPaused()) Spawn();
    co_await Platform::WaitForSeconds{delay};
  }
}

void GuestFactory::CollectFreeSlots() {
  _freeSlots.clear();
  if (!_slotsList) return;
  for (WaitingSlot* slot : _slotsList->Data()) {
    // These raw pointers are used by Spawn with no suspension in between, and the next attempt
    // collects them afresh.
    if (slot && !slot->IsDestroyed() && slot->Free()) _freeSlots.push_back(slot);
  }
}

void GuestFactory::Spawn() {
  GuestFactorySettings& settings = *_settings;
  // The caller must have made sure that a free slot exists. With 3 free slots the index is 0, 1 or
  // 2.
  WaitingSlot* slot = _freeSlots[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_freeSlots.size())))];

  const bool vip = settings.IsVip();
  const std::vector<Platform::PrefabPtr>& pool = vip ? _vipTemplates : _templates;
  // The template and area checks come before Instantiate, so when they throw no half-made guest is
  // left in the scene.
  if (pool.empty()) throw Platform::InvalidOperationException(vip ? "No VIP guest template" : "No guest template");
  const Platform::PrefabPtr& guestTemplate = pool[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(pool.size())))];

  if (_spawnAreas.empty()) throw Platform::InvalidOperationException("No spawn area");
  BoxArea& area = *_spawnAreas[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_spawnAreas.size())))];
  const Platform::Vector3 spawnPoint = area.GetRandomPoint();

  RecipeItemMetadata meta;
  // A guest wanting one particular dish eats just one; otherwise the metadata is emptied and the
  // count is drawn.
  int foodCount = 1;
  if (!settings.GetRecipes(meta)) {
    meta = RecipeItemMetadata{};
    foodCount = settings.FoodCount();
  }
  const float timeout = settings.GuestTimeout();

  Platform::GameObject* instance =
      Platform::Instantiate(*guestTemplate, nullptr, spawnPoint, Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  GuestPresenter* guest = instance->GetComponent<GuestPresenter>();
  if (!guest) throw Platform::InvalidOperationException("The guest template carries no GuestPresenter");
  guest->Init(slot->transform().position(), _exitAreas, timeout, foodCount, meta);

  ChairGroup::Data marker;
  // Must follow Init, which creates the model that the chair group is also passed on to.
  if (settings.TryGetRequiredChair(marker)) guest->SetRequiredChairs(marker);

  if (GuestPayer* payer = instance->GetComponentInChildren<GuestPayer>(true)) payer->Init(settings.Progress());
  slot->Bind(*guest);
  ++_spawnedCount;
}

}  // namespace VelmoraPresenter

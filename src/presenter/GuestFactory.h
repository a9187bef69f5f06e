#pragma once
// Brings guests into the level: every few seconds, while a waiting slot is free and the world runs,
// creates a guest from a template with demands drawn from the factory settings and binds it to a slot.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/BoxArea.h"

namespace VelmoraPresenter {

class GuestFactorySettings;
class GuestPresenter;
class WaitingSlot;
class WaitingSlotList;

class GuestFactory : public Platform::Component {
public:
  struct Settings {
    WaitingSlotList* slotsList = nullptr;
    std::vector<BoxArea*> spawnAreas;
    std::vector<Platform::PrefabPtr> templates;     // each carries a GuestPresenter and a GuestPayer
    std::vector<Platform::PrefabPtr> vipTemplates;
    std::vector<BoxArea*> exitAreas;
    GuestFactorySettings* settings = nullptr;
  };

  GuestFactory() = default;
  explicit GuestFactory(Settings settings);

  // Starts spawning; an invalid-operation error while it already runs.
  void StartSpawn();
  // Stops spawning; an invalid-operation error while it does not run.
  void Stop();
  bool IsSpawning() const { return _spawning; }
  // Guests created so far (for the level's statistics and tests).
  int SpawnedCount() const { return _spawnedCount; }
  // What a scripted guest (the tutorial's) is made from and walks out to.
  const std::vector<Platform::PrefabPtr>& Templates() const { return _templates; }
  const std::vector<Platform::Ref<BoxArea>>& ExitAreas() const { return _exitAreas; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Coroutine Spawner();
  void CollectFreeSlots();
  void Spawn();

  Platform::Ref<WaitingSlotList> _slotsList;
  std::vector<Platform::Ref<BoxArea>> _spawnAreas;
  std::vector<Platform::PrefabPtr> _templates;
  std::vector<Platform::PrefabPtr> _vipTemplates;
  std::vector<Platform::Ref<BoxArea>> _exitAreas;
  Platform::Ref<GuestFactorySettings> _settings;
  Platform::RoutineHandle _spawner;
  bool _spawning = false;
  bool _created = false;
  int _spawnedCount = 0;
  std::vector<WaitingSlot*> _freeSlots;  // reused by every attempt
};

}  // namespace VelmoraPresenter

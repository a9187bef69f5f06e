#pragma once
// Tutorial view of the first seating: normal spawning stops while the tutorial runs up to this stage;
// the stage brings one scripted guest (no timeout, one dish of any kind) to a free waiting slot with
// an arrow over it, and normal spawning resumes when the stage ends. Should that guest leave before the
// stage ends (seated elsewhere than the stage wants, it eats and goes), the next one comes to a free
// slot: without it no guest would ever come again. Once the player has selected the scripted guest,
// the arrow moves on to the chair the stage counts (the newest), and that chair is the only one the
// scripted guest takes: it is the only one lit for it, and any other refuses it.
#include <vector>
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/BoxArea.h"
#include "presenter/ChairBindConditionReference.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestPresenter.h"
#include "presenter/WaitingSlotList.h"
#include "tutorial/ITutorialStageView.h"

namespace VelmoraPresenter {

class GuestSelectTutorialView : public Platform::Component, public VelmoraTutorial::ITutorialStageView {
public:
  struct Settings {
    Platform::PrefabPtr arrow;
    GuestFactory* factory = nullptr;
    Platform::PrefabPtr guestTemplate;  // root carries a GuestPresenter, a GuestPayer below it
    WaitingSlotList* slotList = nullptr;
    Platform::Transform* spawnPoint = nullptr;
    std::vector<BoxArea*> exitAreas;
    ChairBindConditionReference* chairCondition = nullptr;  // the chair the stage counts
    GuestDistributor* distributor = nullptr;                // who is selected
  };

  GuestSelectTutorialView() = default;
  explicit GuestSelectTutorialView(Settings settings);

  void OnAwake() override;
  // InvalidOperationException when no waiting slot is free: the stage cannot place its guest.
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnEnd() override;

  Platform::GameObject* Guest() const { return _guest.Get(); }
  Platform::GameObject* Arrow() const { return _arrowInstance.Get(); }
  // The chair the stage counts, once announced and while it is free.
  ChairPresenter* StageChair() const;
  int GuestsSent() const { return _guestsSent; }

private:
  // A scripted guest to a free waiting slot; false when every slot is taken.
  bool SpawnGuest();
  // Keeps the scripted guest to the stage's chair; that chair, or none while no chair is announced.
  ChairPresenter* KeepToStageChair(GuestPresenter& guest);

  Platform::PrefabPtr _arrow;
  Platform::Ref<GuestFactory> _factory;
  Platform::PrefabPtr _guestTemplate;
  Platform::Ref<WaitingSlotList> _slotList;
  Platform::Ref<Platform::Transform> _spawnPoint;
  std::vector<Platform::Ref<BoxArea>> _exitAreas;
  Platform::Ref<ChairBindConditionReference> _chairCondition;
  Platform::Ref<GuestDistributor> _distributor;
  Platform::Ref<Platform::GameObject> _arrowInstance;
  Platform::Ref<Platform::GameObject> _guest;
  int _guestsSent = 0;
};

}  // namespace VelmoraPresenter

#pragma once
// Tutorial view of the first seating: normal spawning stops while the tutorial runs up to this stage;
// the stage brings one scripted guest (no timeout, one dish of any kind) to a free waiting slot with
// an arrow over it, and normal spawning resumes when the stage ends. Should that guest leave before the
// stage ends (seated elsewhere than the stage wants, it eats and goes), the next one comes to a free
// slot: without it no guest would ever come again.
#include <vector>
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/BoxArea.h"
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
  int GuestsSent() const { return _guestsSent; }

private:
  // A scripted guest to a free waiting slot; false when every slot is taken.
  bool SpawnGuest();

  Platform::PrefabPtr _arrow;
  Platform::Ref<GuestFactory> _factory;
  Platform::PrefabPtr _guestTemplate;
  Platform::Ref<WaitingSlotList> _slotList;
  Platform::Ref<Platform::Transform> _spawnPoint;
  std::vector<Platform::Ref<BoxArea>> _exitAreas;
  Platform::Ref<Platform::GameObject> _arrowInstance;
  Platform::Ref<Platform::GameObject> _guest;
  int _guestsSent = 0;
};

}  // namespace VelmoraPresenter

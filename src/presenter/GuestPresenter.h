#pragma once
// One guest on the floor: owns its model and runs its life — walk to a waiting slot, wait with a
// patience countdown, then either be seated and eat, or run out of patience and walk out. Each step is
// reported by an event that the chair, the views and the tutorial follow.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Pool.h"
#include "model/Guest.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "presenter/BoxArea.h"
#include "presenter/ChairGroup.h"
#include "presenter/IWaitingSlotItem.h"
#include "presenter/RecipeItemMetadata.h"
#include "view/IGuestEvents.h"
#include "view/IGuestOutlineObject.h"
#include "view/OutlineObject.h"

namespace VelmoraPresenter {

class AIMovement;
class GuestTimeout;

class GuestPresenter : public VelmoraView::OutlineObject,
                       public IWaitingSlotItem,
                       public VelmoraView::IGuestEvents,
                       public VelmoraView::IGuestOutlineObject {
public:
  struct Settings {
    AIMovement* movement = nullptr;
    GuestTimeout* timeout = nullptr;
    std::vector<Platform::Outline*, Platform::Detail::PoolAllocator<Platform::Outline*>> outlines;  // made with every guest
  };

  GuestPresenter() = default;
  explicit GuestPresenter(Settings settings);

  // Creates the model and sends the guest to its slot. timeout in seconds, +infinity for none;
  // requiredFoodData without an item ID when any dish will do.
  void Init(Platform::Vector3 startPoint, const std::vector<Platform::Ref<BoxArea>>& exitAreas, float timeout,
            int targetFoodCount, const RecipeItemMetadata& requiredFoodData);
  void SetRequiredChairs(const ChairGroup::Data& chairGroup);
  // Walks to the seat and sits; "Guest can't sit down" once the guest no longer waits.
  void SitDown(Platform::Transform& root, std::function<void()> onComplete);

  Platform::Sink<> Initialized() { return _initialized; }
  Platform::Sink<> ChangeRequiredChair() { return _changeRequiredChair; }
  Platform::Sink<GuestPresenter&> Eating() { return _eating; }
  Platform::Sink<GuestPresenter&> EndEating() { return _endEating; }
  Platform::Sink<> FreeSlot() override { return _freeSlot; }
  Platform::Sink<Platform::Transform&> SatDown() override { return _satDown; }
  Platform::Sink<> GetUp() override { return _getUp; }

  const std::shared_ptr<VelmoraModel::Guest>& Model() const { return _guest; }
  const ChairGroup::Data& RequiredChairGroup() const { return _requiredChairGroup; }
  const RecipeItemMetadata& RequiredFood() const { return _requiredFood; }
  bool IsWaiting() const override { return _isWaiting; }
  bool CanBeOutlined() const override { return _isWaiting; }
  int TargetFoodCount() const;
  int EatenFoodCount() const;
  const std::optional<std::vector<std::string>>& RequiredChairs() const override { return _requiredChairGroup.GUIDs; }
  bool Destroyed() const override { return IsOutlineDestroyed() || IsDestroyed(); }
  float Timeout() const { return _timeoutSeconds; }
  // The game time at which the guest came for a slot (Init): the longest waiting has the smallest.
  double WaitingSince() const { return _waitingSince; }
  AIMovement& Movement() const { return *_movement; }
  GuestTimeout& Patience() const { return *_timeout; }

  void EnableOutline() override { OutlineObject::EnableOutline(); }
  void DisableOutline() override { OutlineObject::DisableOutline(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnArrivedAtSlot();
  void OnTimeoutCompleted();
  void OnEated(const std::string& foodID);
  void OnFreeSlot();
  Platform::Vector3 ExitPoint() const;
  void DestroySelf();

  Platform::Ref<AIMovement> _movement;
  Platform::Ref<GuestTimeout> _timeout;
  std::shared_ptr<VelmoraModel::Guest> _guest;
  // Guests come and go all the time: what each keeps comes from the pools (platform/core/Pool.h).
  std::vector<Platform::Ref<BoxArea>, Platform::Detail::PoolAllocator<Platform::Ref<BoxArea>>> _exitAreas;
  ChairGroup::Data _requiredChairGroup;
  RecipeItemMetadata _requiredFood;
  bool _isWaiting = true;
  double _waitingSince = 0.0;
  float _timeoutSeconds = 0.0f;

  Platform::Event<> _initialized;
  Platform::Event<> _changeRequiredChair;
  Platform::Event<GuestPresenter&> _eating;
  Platform::Event<GuestPresenter&> _endEating;
  Platform::Event<> _freeSlot;
  Platform::Event<Platform::Transform&> _satDown;
  Platform::Event<> _getUp;

  Platform::Connection _eated;
  Platform::Connection _ownFreeSlot;

  // The chair the guest walks to and what to do once seated, kept here so the walk's completion
  // callback carries only the guest (a callback that small is kept without the heap).
  Platform::Ref<Platform::Transform> _seat;
  std::function<void()> _onSeated;
  void OnSeated();
};

}  // namespace VelmoraPresenter

/*
 * Carries a guest from step to step through callbacks: Init builds the model and starts the walk,
 * arrival starts the countdown, and SitDown or a run-out countdown raises the free-slot event. The
 * guest listens to that event itself, which is how it stops counting as waiting. The model's eaten
 * event then drives the meal, and the last dish or the timeout sends the guest to the nearest
 * exit, where its object is destroyed. Init has to come first, since it creates the model.
 */
#include "presenter/GuestPresenter.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "presenter/AIMovement.h"
#include "presenter/BoxAreaExtention.h"
#include "presenter/GuestTimeout.h"

namespace VelmoraPresenter {

GuestPresenter::GuestPresenter(Settings settings)
    : OutlineObject(settings.outlines.data(), settings.outlines.data() + settings.outlines.size()), _movement(settings.movement), _timeout(settings.timeout) {}

void GuestPresenter::OnEnable() {
  if (!_ownFreeSlot.Connected()) _ownFreeSlot = _freeSlot.Connect([this] { OnFreeSlot(); });
  // Before Init there is no model, so Init makes this connection itself; here it is restored after
  // a disable.
  if (_guest && !_eated.Connected()) {
    _eated = _guest->Eated().Connect([this](const std::string& foodID) { OnEated(foodID); });
  }
}

void GuestPresenter::OnDisable() {
  _eated.Reset();
  _ownFreeSlot.Reset();
}

void GuestPresenter::Init(Platform::Vector3 startPoint, const std::vector<Platform::Ref<BoxArea>>& exitAreas,
                          float timeout, int targetFoodCount, const RecipeItemMetadata& requiredFoodData) {
  _guest = std::allocate_shared<VelmoraModel::Guest>(Platform::Detail::PoolAllocator<VelmoraModel::Guest>{}, targetFoodCount,
                                                     requiredFoodData.ItemID);
  _eated = _guest->Eated().Connect([this](const std::string& foodID) { OnEated(foodID); });
  _requiredFood = requiredFoodData;
  _exitAreas.assign(exitAreas.begin(), exitAreas.end());
  _timeoutSeconds = timeout;
  // Taken before the walk, so the time spent walking counts for the order of waiting, though
  // patience starts only on arrival.
  _waitingSince = Platform::Time::timeAsDouble();
  _movement->Move(startPoint, [this] { OnArrivedAtSlot(); });
  _initialized.Invoke();
}

void GuestPresenter::SetRequiredChairs(const ChairGroup::Data& chairGroup) {
  _requiredChairGroup = chairGroup;
  if (_guest) _guest->SetRequiredChairGroup(chairGroup.GUIDs);
  _changeRequiredChair.Invoke();
}

void GuestPresenter::SitDown(Platform::Transform& root, std::function<void()> onComplete) {
  if (!_isWaiting) throw Platform::InvalidOperationException("Guest can't sit down");
  // Patience stops first so that it cannot run out on the way to the chair. The slot event comes
  // last and clears _isWaiting, so a second SitDown throws.
  _timeout->Stop();
  _seat = &root;
  _onSeated = std::move(onComplete);
  _movement->Move(root.position(), [this] { OnSeated(); });
  _freeSlot.Invoke();
}

void GuestPresenter::OnSeated() {
  // Taken out first: the handlers may send the guest on again.
  Platform::Ref<Platform::Transform> seat = std::move(_seat);
  std::function<void()> callback = std::move(_onSeated);
  _seat = nullptr;
  _onSeated = nullptr;
  // With no seat left to report, the event is skipped but the callback still runs.
  if (Platform::Transform* s = seat.Get()) _satDown.Invoke(*s);
  if (callback) callback();
}

int GuestPresenter::TargetFoodCount() const { return _guest ? _guest->TargetFoodCount : 0; }

int GuestPresenter::EatenFoodCount() const { return _guest ? _guest->EatenCount() : 0; }

void GuestPresenter::OnArrivedAtSlot() {
  Platform::Tween::Rotate(transform(), Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 0.4f);
  _timeout->Run(_timeoutSeconds, [this] { OnTimeoutCompleted(); });
}

void GuestPresenter::OnTimeoutCompleted() {
  // The slot is given up before the walk out, so this guest can no longer be seated while it
  // leaves.
  _freeSlot.Invoke();
  _movement->Move(ExitPoint(), [this] { DestroySelf(); });
}

void GuestPresenter::OnEated(const std::string& foodID) {
  (void)foodID;
  _eating.Invoke(*this);
  // With a target of 3, counts of 1 and 2 stop here; at 3 the guest ends its meal, gets up and
  // leaves.
  if (_guest->EatenCount() < _guest->TargetFoodCount) return;
  _endEating.Invoke(*this);
  _getUp.Invoke();
  _movement->SafeMove(1.0f, ExitPoint(), [this] { DestroySelf(); });
}

void GuestPresenter::OnFreeSlot() { _isWaiting = false; }

Platform::Vector3 GuestPresenter::ExitPoint() const {
  BoxArea* exit = BoxAreaExtention::Nearest(_exitAreas.data(), _exitAreas.data() + _exitAreas.size(), transform().position());
  if (!exit) throw Platform::InvalidOperationException("Guest has no exit area");
  return exit->GetRandomPoint();
}

void GuestPresenter::DestroySelf() { Platform::Destroy(&gameObject()); }

}  // namespace VelmoraPresenter

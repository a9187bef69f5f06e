/*
 * Drives the bubble from two guest events: a changed chair group shows or hides it, and a freed
 * slot hides it. While it is shown, a coroutine moves it every frame; both handlers call
 * StopControl first, so no more than one such coroutine runs.
 */
#include "presenter/RequiredChairPresenter.h"

#include "platform/scene/GameObject.h"
#include "presenter/GuestPresenter.h"

namespace VelmoraPresenter {

RequiredChairPresenter::RequiredChairPresenter(GuestPresenter* guest, VelmoraView::RequiredChairView* view)
    : _guest(guest), _view(view) {}

void RequiredChairPresenter::OnEnable() {
  if (GuestPresenter* guest = _guest.Get()) {
    _freeSlot = guest->FreeSlot().Connect([this] { OnGuestFreeSlot(); });
    _changeRequiredChair = guest->ChangeRequiredChair().Connect([this] { OnChangeRequiredChair(); });
  }
}

void RequiredChairPresenter::OnDisable() {
  _freeSlot.Reset();
  _changeRequiredChair.Reset();
}

void RequiredChairPresenter::OnChangeRequiredChair() {
  // Must precede the new start, which overwrites the handle and would leave the old coroutine with
  // nothing to stop it.
  StopControl();
  // A group without an icon (the tutorial's one chair, which its arrow shows) has no bubble.
  if (_guest->RequiredChairGroup().Icon.empty()) {
    _view->Hide();
    return;
  }
  _view->Render(_guest->RequiredChairGroup().Icon);
  _positionControl = StartCoroutine(ControlPosition());
}

void RequiredChairPresenter::OnGuestFreeSlot() {
  StopControl();
  _view->Hide();
}

void RequiredChairPresenter::ShowWarning() { _view->ShowWarning(); }

void RequiredChairPresenter::StopControl() {
  if (_positionControl) StopCoroutine(_positionControl);
  _positionControl.Reset();
}

Platform::Coroutine RequiredChairPresenter::ControlPosition() {
  while (true) {
    // Fetched again each frame, so a view that has gone is skipped.
    if (VelmoraView::RequiredChairView* view = _view.Get()) {
      // From (3, 0, 5) the bubble goes to (3, 2, 6).
      view->transform().SetPosition(transform().position() + Platform::Vector3(0.0f, 2.0f, 1.0f));
    }
    co_await Platform::NextFrame{};
  }
}

}  // namespace VelmoraPresenter

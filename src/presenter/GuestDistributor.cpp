/*
 * Seats guests by raycast hits: a hit on a waiting guest selects it, and a hit on a chair binds
 * the selected guest to it. The selection is kept between calls, so the two hits can come from
 * separate taps, or from one list carrying both. A failed bind goes to the exception handler and
 * keeps the selection, so another chair can be tried.
 */
#include "presenter/GuestDistributor.h"

#include "model/ChairBindException.h"
#include "presenter/ChairPresenter.h"
#include "presenter/GuestDistributorExceptionHandler.h"
#include "presenter/GuestPresenter.h"
#include "services/ScreenRaycaster.h"

namespace VelmoraPresenter {

GuestDistributor::GuestDistributor(ScreenRaycaster* raycaster, GuestDistributorExceptionHandler* exceptionHandler)
    : _raycaster(raycaster), _exceptionHandler(exceptionHandler) {}

void GuestDistributor::OnEnable() {
  if (_raycaster) {
    _raycasted = _raycaster->Raycasted().Connect(
        [this](const std::vector<Platform::RaycastHit>& hits) { OnRaycasted(hits); });
  }
}

void GuestDistributor::OnDisable() { _raycasted.Reset(); }

bool GuestDistributor::Completed() const {
  GuestPresenter* guest = _selectedGuest.Get();
  return guest && !guest->Destroyed();
}

VelmoraView::IGuestOutlineObject* GuestDistributor::SelectedGuest() const { return _selectedGuest.Get(); }

void GuestDistributor::OnRaycasted(const std::vector<Platform::RaycastHit>& hitList) {
  GuestPresenter* hitGuest = ScreenRaycaster::FirstHitCarrying<GuestPresenter>(hitList);
  if (hitGuest && hitGuest->IsWaiting()) {
    _selectedGuest = hitGuest;
    _selected.Invoke(*hitGuest);
  }
  GuestPresenter* guest = _selectedGuest.Get();
  // The remembered guest is checked again, as it may have been destroyed or stopped waiting since
  // it was selected.
  if (!guest || guest->Destroyed() || !guest->IsWaiting()) return;

  ChairPresenter* chair = ScreenRaycaster::FirstHitCarrying<ChairPresenter>(hitList);
  if (!chair) return;
  try {
    chair->Bind(*guest);
  } catch (const VelmoraModel::ChairBindException& exception) {
    if (_exceptionHandler) _exceptionHandler->BindExceptionHandle(exception, *guest);
    return;
  }
  _binded.Invoke(*guest);
  // Cleared after the event, so its listeners can still read the guest through SelectedGuest.
  _selectedGuest = nullptr;
}

}  // namespace VelmoraPresenter

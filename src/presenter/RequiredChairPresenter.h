#pragma once
// Shows the chair group a waiting guest insists on in a bubble that follows the guest, and hides it
// for good once the guest leaves its slot.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/RequiredChairView.h"

namespace VelmoraPresenter {

class GuestPresenter;

class RequiredChairPresenter : public Platform::Component {
public:
  RequiredChairPresenter() = default;
  RequiredChairPresenter(GuestPresenter* guest, VelmoraView::RequiredChairView* view);

  void ShowWarning();
  void OnChangeRequiredChair();
  void OnGuestFreeSlot();
  VelmoraView::RequiredChairView* View() const { return _view.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Coroutine ControlPosition();
  void StopControl();

  Platform::Ref<GuestPresenter> _guest;
  Platform::Ref<VelmoraView::RequiredChairView> _view;
  Platform::RoutineHandle _positionControl;
  Platform::Connection _freeSlot;
  Platform::Connection _changeRequiredChair;
};

}  // namespace VelmoraPresenter

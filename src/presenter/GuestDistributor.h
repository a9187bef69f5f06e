#pragma once
// Seating by two taps: a tap on a waiting guest selects it, a tap on a chair asks the chair to seat
// the selected guest. A refusal keeps the selection and is answered by the exception handler.
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialStageCondition.h"
#include "view/IGuestDestributor.h"

namespace VelmoraPresenter {

class GuestDistributorExceptionHandler;
class GuestPresenter;
class ScreenRaycaster;

class GuestDistributor : public Platform::Component,
                         public VelmoraTutorial::ITutorialStageCondition,
                         public VelmoraView::IGuestDestributor {
public:
  GuestDistributor() = default;
  GuestDistributor(ScreenRaycaster* raycaster, GuestDistributorExceptionHandler* exceptionHandler);

  void OnRaycasted(const std::vector<Platform::RaycastHit>& hitList);

  // A guest is selected and it has not left.
  bool Completed() const override;
  VelmoraView::IGuestOutlineObject* SelectedGuest() const override;
  GuestPresenter* SelectedPresenter() const { return _selectedGuest.Get(); }
  Platform::Sink<VelmoraView::IGuestOutlineObject&> Selected() override { return _selected; }
  Platform::Sink<VelmoraView::IGuestOutlineObject&> Binded() override { return _binded; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<ScreenRaycaster> _raycaster;
  Platform::Ref<GuestDistributorExceptionHandler> _exceptionHandler;
  Platform::Ref<GuestPresenter> _selectedGuest;
  Platform::Event<VelmoraView::IGuestOutlineObject&> _selected;
  Platform::Event<VelmoraView::IGuestOutlineObject&> _binded;
  Platform::Connection _raycasted;
};

}  // namespace VelmoraPresenter

#pragma once
// Keeps the bubble above a guest in step with the guest: what it wants, shown once it sits, counted
// down per dish, hidden when it has eaten everything.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/RequiredFoodsView.h"

namespace VelmoraPresenter {

class GuestPresenter;

class RequiredFoodsPresenter : public Platform::Component {
public:
  RequiredFoodsPresenter() = default;
  RequiredFoodsPresenter(GuestPresenter* guest, VelmoraView::RequiredFoodsView* view);

  void UpdateTimer(float normalizedValue);
  VelmoraView::RequiredFoodsView* View() const { return _view.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnInitialized();
  void OnSatDown();
  void OnEating();
  void OnEndEating();

  Platform::Ref<GuestPresenter> _guest;
  Platform::Ref<VelmoraView::RequiredFoodsView> _view;
  Platform::Connection _initialized;
  Platform::Connection _satDown;
  Platform::Connection _eating;
  Platform::Connection _endEating;
};

}  // namespace VelmoraPresenter

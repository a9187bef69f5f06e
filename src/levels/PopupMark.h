#pragma once
// PopupMark: a chair's coin popup ("+52") among the floating marks. While it shows it yields to every
// other mark: the pass lifts its label on its canvas above the guests' marks, the price signs and the
// popups lower on the screen that it would cover. Its animation owns the canvas's place and scale, so
// the lift goes on the label, over the row the popup took among its neighbours.
#include "levels/MarkLayout.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/PayEffect.h"

namespace VelmoraLevels {

class PopupMark : public Platform::Component {
public:
  explicit PopupMark(VelmoraView::PayEffect* pay) : _pay(pay) {}

  bool Shows() const;
  // The label's rectangle on the screen, at its row before any lift.
  bool Part(const Platform::Camera& camera, MarkLayout::ScreenRect& rect) const;
  // Puts the label `canvasUnits` above its row (0: on its row).
  void Lift(float canvasUnits);

protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  Platform::Ref<VelmoraView::PayEffect> _pay;
};

}  // namespace VelmoraLevels

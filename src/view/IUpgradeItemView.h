#pragma once
// One row of the chef upgrade screen as the upgrade flow drives it. Only a recipe row has a locked
// state (IRecipeItemView::RenderLocked); the cooking-time row is always open.
#include "platform/core/Event.h"
#include "view/IViewDataProvider.h"

namespace VelmoraView {

class IUpgradeItemView {
public:
  virtual ~IUpgradeItemView() = default;
  // A tap on the row's greyed button: the price is not covered yet.
  Platform::Sink<> Refused() { return _refused; }
  virtual const IViewDataProvider& DataProvider() const = 0;
  virtual void Render() = 0;
  virtual void SetInteractable(bool value) = 0;

protected:
  Platform::Event<> _refused;
};

}  // namespace VelmoraView

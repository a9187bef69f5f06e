#pragma once
// A recipe row: reports clicks of its unlock and upgrade buttons, and every render at its last level.
#include "platform/core/Event.h"
#include "view/IRecipeItemDataProvider.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraView {

class IRecipeItemView : public IUpgradeItemView {
public:
  Platform::Sink<IRecipeItemView&> UnlockButtonClicked() { return _unlockButtonClicked; }
  Platform::Sink<IRecipeItemView&> UpgradeButtonClicked() { return _upgradeButtonClicked; }
  Platform::Sink<IRecipeItemView&> FullUpgraded() { return _fullUpgraded; }

  const IRecipeItemDataProvider& DataProvider() const override = 0;
  // Shown while the recipe before it is not fully upgraded.
  virtual void RenderLocked() = 0;

protected:
  Platform::Event<IRecipeItemView&> _unlockButtonClicked;
  Platform::Event<IRecipeItemView&> _upgradeButtonClicked;
  Platform::Event<IRecipeItemView&> _fullUpgraded;
};

}  // namespace VelmoraView

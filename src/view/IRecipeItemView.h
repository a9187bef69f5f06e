#pragma once
// A recipe row: reports clicks of its unlock and upgrade buttons, and every render at its last level.
#include "platform/core/Event.h"
#include "view/IRecipeItemDataProvider.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraView {

class IRecipeItemView : public IUpgradeItemView {
public:
  Platform::Event<IRecipeItemView&> UnlockButtonClicked;
  Platform::Event<IRecipeItemView&> UpgradeButtonClicked;
  Platform::Event<IRecipeItemView&> FullUpgraded;

  const IRecipeItemDataProvider& DataProvider() const override = 0;
};

}  // namespace VelmoraView

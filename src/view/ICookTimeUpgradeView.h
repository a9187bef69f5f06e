#pragma once
// The cooking-time row: reports clicks of its upgrade button.
#include "platform/core/Event.h"
#include "view/ICookTimeDataProvider.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraView {

class ICookTimeUpgradeView : public IUpgradeItemView {
public:
  Platform::Event<ICookTimeUpgradeView&> UpgradeButtonClick;

  const ICookTimeDataProvider& DataProvider() const override = 0;
};

}  // namespace VelmoraView

#pragma once
// The cooking-time row: reports clicks of its upgrade button.
#include "platform/core/Event.h"
#include "view/ICookTimeDataProvider.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraView {

class ICookTimeUpgradeView : public IUpgradeItemView {
public:
  Platform::Sink<ICookTimeUpgradeView&> UpgradeButtonClick() { return _upgradeButtonClick; }

  const ICookTimeDataProvider& DataProvider() const override = 0;

protected:
  Platform::Event<ICookTimeUpgradeView&> _upgradeButtonClick;
};

}  // namespace VelmoraView

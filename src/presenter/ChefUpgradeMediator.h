/*
 * Joins the raycaster to the upgrade handler: a tap arrives as a list of hits in OnRaycasted and
 * leads on to ChefUpgradeHandler::Init.
 */
#pragma once
// Opens the upgrade screen of the first chef a world tap hits.
#include <vector>
#include "platform/core/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChefUpgradeHandler.h"
#include "services/ScreenRaycaster.h"

namespace VelmoraPresenter {

class ChefUpgradeMediator : public Platform::Component {
public:
  ChefUpgradeMediator() = default;
  ChefUpgradeMediator(ScreenRaycaster* raycaster, ChefUpgradeHandler* upgradeHandler)
      : _raycaster(raycaster), _upgradeHandler(upgradeHandler) {}

  void OnRaycasted(const std::vector<Platform::RaycastHit>& hits);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  // Required by the time the component is enabled, as OnEnable throws without it.
  Platform::Ref<ScreenRaycaster> _raycaster;
  // Checked only when a chef is hit, so a missing handler shows up on that tap and not on
  // enabling.
  Platform::Ref<ChefUpgradeHandler> _upgradeHandler;
  Platform::Connection _raycasted;
};

}  // namespace VelmoraPresenter

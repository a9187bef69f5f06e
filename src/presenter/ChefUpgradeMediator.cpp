/*
 * While enabled, turns raycasts that meet a chef into an opened upgrade screen by passing that
 * chef to the upgrade handler.
 */
#include "presenter/ChefUpgradeMediator.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

void ChefUpgradeMediator::OnEnable() {
  if (!_raycaster) throw Platform::NullReferenceException("ChefUpgradeMediator has no raycaster");
  _raycasted = _raycaster->Raycasted().Connect([this](const std::vector<Platform::RaycastHit>& hits) { OnRaycasted(hits); });
}

void ChefUpgradeMediator::OnDisable() { _raycasted.Reset(); }

void ChefUpgradeMediator::OnRaycasted(const std::vector<Platform::RaycastHit>& hits) {
  ChefPresenter* chef = ScreenRaycaster::FirstHitCarrying<ChefPresenter>(hits);
  // Hits without a chef are ignored, so a missing handler throws only once a chef is hit.
  if (!chef) return;
  if (!_upgradeHandler) throw Platform::NullReferenceException("ChefUpgradeMediator has no upgrade handler");
  _upgradeHandler->Init(*chef);
}

}  // namespace VelmoraPresenter

#include "presenter/ChefUpgradeMediator.h"

#include "platform/core/Exceptions.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

void ChefUpgradeMediator::OnEnable() {
  if (!_raycaster) throw Platform::NullReferenceException("ChefUpgradeMediator has no raycaster");
  _raycasted = _raycaster->Raycasted().Connect([this](const std::vector<Platform::RaycastHit>& hits) { OnRaycasted(hits); });
}

void ChefUpgradeMediator::OnDisable() { _raycasted.Reset(); }

void ChefUpgradeMediator::OnRaycasted(const std::vector<Platform::RaycastHit>& hits) {
  for (const Platform::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    if (auto* chef = hit.collider->gameObject().GetComponent<ChefPresenter>()) {
      if (!_upgradeHandler) throw Platform::NullReferenceException("ChefUpgradeMediator has no upgrade handler");
      _upgradeHandler->Init(*chef);
      return;
    }
  }
}

}  // namespace VelmoraPresenter

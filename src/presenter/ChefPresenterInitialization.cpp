/*
 * Collects the chef unlocks once in Awake and, while enabled, forwards their separate events
 * through a single one.
 */
#include "presenter/ChefPresenterInitialization.h"

#include "presenter/ChefPresenter.h"
#include "presenter/UnlockableChefPresenter.h"

namespace VelmoraPresenter {

void ChefPresenterInitialization::Awake() {
  std::vector<UnlockableChefPresenter*> found;
  GetComponentsInChildren<UnlockableChefPresenter>(found, false);
  _unlockableChefs.assign(found.begin(), found.end());
}

void ChefPresenterInitialization::OnEnable() {
  // Starting from an empty list keeps one connection per unlock, so no chef is announced twice
  // after another enable.
  _connections.clear();
  for (auto& unlockable : _unlockableChefs) {
    if (!unlockable) continue;
    _connections.push_back(unlockable->Unlocked().Connect([this](ChefPresenter& chef) { _unlocked.Invoke(chef); }));
  }
}

void ChefPresenterInitialization::OnDisable() { _connections.clear(); }

}  // namespace VelmoraPresenter

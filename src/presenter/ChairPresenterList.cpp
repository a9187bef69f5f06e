/*
 * Finds the chair references under this object in Awake, listens to them while enabled and passes
 * their unlocks on. Awake has to come before OnEnable, which connects only to references already
 * found.
 */
#include "presenter/ChairPresenterList.h"

namespace VelmoraPresenter {

void ChairPresenterList::Awake() {
  std::vector<ChairPresenterReference*> found;
  GetComponentsInChildren<ChairPresenterReference>(found);
  _chairReferences.clear();
  for (ChairPresenterReference* reference : found) _chairReferences.emplace_back(reference);
}

void ChairPresenterList::OnEnable() {
  for (auto& reference : _chairReferences) {
    if (!reference) continue;
    _connections.push_back(reference->Unlocked().Connect(
        [this](ChairPresenter& chair, const std::string& guid) { OnChairUnlocked(chair, guid); }));
  }
}

void ChairPresenterList::OnDisable() { _connections.clear(); }

void ChairPresenterList::OnChairUnlocked(ChairPresenter& chair, const std::string& guid) {
  _chairs.push_back(&chair);
  _outlineChairs.push_back(&chair);
  // Raised last, so a listener that reads either list already finds the new chair.
  _unlocked.Invoke(chair, guid);
}

}  // namespace VelmoraPresenter

/*
 * Keeps the first chef announced after Subscribe; the reported flag is not reset by Unsubscribe,
 * so subscribing again does not choose another chef.
 */
#include "presenter/FirstChefTracker.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

void FirstChefTracker::Subscribe() {
  if (!_chefInitialization) throw Platform::NullReferenceException("The tutorial has no chef initialization to follow");
  _unlocked = _chefInitialization->Unlocked().Connect([this](ChefPresenter& chef) {
    if (_reported) return;
    _reported = true;
    _chef = &chef;
  });
}

}  // namespace VelmoraPresenter

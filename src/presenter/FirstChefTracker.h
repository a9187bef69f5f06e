#pragma once
// The chef a tutorial component watches: the first chef announced by the chef initialization after the
// component was enabled; every later announcement is ignored.
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefPresenterInitialization.h"

namespace VelmoraPresenter {

class FirstChefTracker {
public:
  FirstChefTracker() = default;
  explicit FirstChefTracker(ChefPresenterInitialization* chefInitialization) : _chefInitialization(chefInitialization) {}

  void Subscribe();
  void Unsubscribe() { _unlocked.Reset(); }
  // The chef, or nullptr while none has been announced (or it is gone).
  ChefPresenter* Chef() const { return _chef.Get(); }

private:
  Platform::Ref<ChefPresenterInitialization> _chefInitialization;
  Platform::Ref<ChefPresenter> _chef;
  bool _reported = false;
  Platform::Connection _unlocked;
};

}  // namespace VelmoraPresenter

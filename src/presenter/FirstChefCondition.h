#pragma once
// A tutorial condition on the first announced chef (FirstChefTracker): complete once that chef has
// been upgraded in the way the subclass checks.
#include "platform/scene/Component.h"
#include "presenter/FirstChefTracker.h"
#include "tutorial/ITutorialStageCondition.h"

namespace VelmoraPresenter {

class FirstChefCondition : public Platform::Component, public VelmoraTutorial::ITutorialStageCondition {
public:
  bool Completed() const final {
    ChefPresenter* chef = _chef.Chef();
    return chef && Upgraded(*chef);
  }

protected:
  FirstChefCondition() = default;
  explicit FirstChefCondition(ChefPresenterInitialization* chefInitialization) : _chef(chefInitialization) {}

  virtual bool Upgraded(ChefPresenter& chef) const = 0;

  void OnEnable() override { _chef.Subscribe(); }
  void OnDisable() override { _chef.Unsubscribe(); }

private:
  FirstChefTracker _chef;
};

}  // namespace VelmoraPresenter

#pragma once
// Tutorial condition: the first recipe of the first announced chef has been upgraded at least once.
#include "platform/scene/Component.h"
#include "presenter/FirstChefTracker.h"
#include "tutorial/ITutorialStageCondition.h"

namespace VelmoraPresenter {

class ChefUpgradeCondition : public Platform::Component, public VelmoraTutorial::ITutorialStageCondition {
public:
  ChefUpgradeCondition() = default;
  explicit ChefUpgradeCondition(ChefPresenterInitialization* chefInitialization) : _chef(chefInitialization) {}

  bool Completed() const override;
  ChefPresenter* Chef() const { return _chef.Chef(); }

protected:
  void OnEnable() override { _chef.Subscribe(); }
  void OnDisable() override { _chef.Unsubscribe(); }

private:
  FirstChefTracker _chef;
};

}  // namespace VelmoraPresenter

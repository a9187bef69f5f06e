#pragma once
// Tutorial condition: the buy zone on this object has been bought.
#include "buyzone/BuyZonePresenter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialStageCondition.h"

namespace VelmoraPresenter {

class BuyZoneCondition : public Platform::Component, public VelmoraTutorial::ITutorialStageCondition {
public:
  bool Completed() const override;

protected:
  // The zone presenter on the same object is required.
  void Awake() override;

private:
  Platform::Ref<VelmoraBuyZone::BuyZonePresenter> _buyZone;
};

}  // namespace VelmoraPresenter

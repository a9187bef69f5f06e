#pragma once
// Tutorial condition: a guest sits on the newest chair of the seating area (the chair announced last;
// a guest on an earlier chair does not count).
#include <string>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "tutorial/ITutorialStageCondition.h"

namespace VelmoraPresenter {

class ChairBindConditionReference : public Platform::Component, public VelmoraTutorial::ITutorialStageCondition {
public:
  ChairBindConditionReference() = default;
  explicit ChairBindConditionReference(ChairPresenterList* chairList) : _chairList(chairList) {}

  bool Completed() const override;
  ChairPresenter* Chair() const { return _chair.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<ChairPresenterList> _chairList;
  Platform::Ref<ChairPresenter> _chair;
  Platform::Connection _unlocked;
};

}  // namespace VelmoraPresenter

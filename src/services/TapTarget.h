#pragma once
// TapTarget: marks an object a player taps on the floor (a buy spot's pad, a chair, a chef, a guest,
// the host) by its collider on the same object. A tap whose ray meets no answering target goes to the
// one answering target nearest the tap point within a finger's reach (ScreenRaycaster), so a small
// chair answers a tap a little beside its picture as long as no neighbour stands nearer.
#include <functional>

#include "platform/scene/Component.h"

namespace VelmoraPresenter {

class TapTarget : public Platform::Component {
public:
  TapTarget() = default;
  // `answers` says whether a tap on the object does anything now (a bought spot's pad does not, a
  // guest walking by does not); none: always.
  explicit TapTarget(std::function<bool()> answers) : _answers(std::move(answers)) {}

  bool Answers() const { return isActiveAndEnabled() && (!_answers || _answers()); }

private:
  std::function<bool()> _answers;
};

}  // namespace VelmoraPresenter

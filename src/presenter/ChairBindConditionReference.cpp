/*
 * Remembers the chair announced last while enabled and reports completion once that chair is
 * bound.
 */
#include "presenter/ChairBindConditionReference.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

void ChairBindConditionReference::OnEnable() {
  if (!_chairList) throw Platform::NullReferenceException("ChairBindConditionReference has no chair list");
  _unlocked = _chairList->Unlocked().Connect([this](ChairPresenter& chair, const std::string&) { _chair = &chair; });
}

void ChairBindConditionReference::OnDisable() { _unlocked.Reset(); }

bool ChairBindConditionReference::Completed() const {
  // The liveness test comes first because the later calls go through the Ref, which is empty until
  // a chair is announced.
  return _chair.IsLive() && _chair->HasModel() && _chair->IsBinded();
}

}  // namespace VelmoraPresenter

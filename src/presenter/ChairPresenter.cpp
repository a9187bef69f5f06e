/*
 * Joins a chair in the scene to its model, which decides on seating and serving. Init must run
 * first, because calls that go through Model throw without it; IsBinded and Takes answer false
 * instead.
 */
#include "presenter/ChairPresenter.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "presenter/FoodPresenter.h"
#include "presenter/GuestPresenter.h"

namespace VelmoraPresenter {

void ChairPresenter::Init(const std::string& guid) { _chair = std::make_unique<VelmoraModel::Chair>(guid); }

void ChairPresenter::Bind(GuestPresenter& guest) {
  Model().Bind(guest.Model());
  // Reached only when the model accepted the guest; a refusal throws above and listeners hear
  // nothing.
  _binded.Invoke(guest);
}

void ChairPresenter::Free() { Model().Free(); }

bool ChairPresenter::CanServe(const FoodPresenter& food) const { return Model().CanServe(food.GUID()); }

void ChairPresenter::Serve(const FoodPresenter& food) { Model().Serve(food.GUID()); }

const std::string& ChairPresenter::GUID() const { return Model().GUID(); }

bool ChairPresenter::Takes(const GuestPresenter& guest) const {
  if (!HasModel() || IsBinded()) return false;
  const auto& group = guest.RequiredChairs();
  // No group means that any free chair will do, while a group that is present but has no GUIDs
  // matches no chair.
  return !group || std::find(group->begin(), group->end(), GUID()) != group->end();
}

bool ChairPresenter::IsBinded() const { return _chair && _chair->IsBinded(); }

VelmoraModel::Chair& ChairPresenter::Model() const {
  if (!_chair) throw Platform::NullReferenceException("The chair has not been initialised");
  return *_chair;
}

}  // namespace VelmoraPresenter

/*
 * Holds a shared guest between Bind and Free and forwards dishes to it; an occupied chair must be
 * freed before the next Bind.
 */
#include "model/Chair.h"

#include <algorithm>
#include <utility>

#include "model/BindRequiredChairException.h"
#include "model/ChairBindException.h"
#include "platform/core/Exceptions.h"

namespace VelmoraModel {

Chair::Chair(std::string guid) : _guid(std::move(guid)) {}

bool Chair::CanServe(const std::string& foodID) const {
  return _bindedGuest != nullptr && _bindedGuest->CanEat(foodID);
}

void Chair::Bind(std::shared_ptr<Guest> guest) {
  if (_bindedGuest) throw ChairBindException("Guest already binded");
  if (!guest) throw Platform::NullReferenceException();
  // The eaten count never goes down, so a guest that has had one dish cannot be seated again, even
  // after Free.
  if (guest->EatenCount() != 0) throw Platform::InvalidOperationException("Binded guest is dirty");
  const auto& group = guest->RequiredChairs();
  if (group && std::find(group->begin(), group->end(), _guid) == group->end())
    throw BindRequiredChairException("Guest required chair group not contains chair with id: " + _guid);
  // Assigned last, so a refused guest leaves the chair free.
  _bindedGuest = std::move(guest);
}

void Chair::Free() { _bindedGuest.reset(); }

void Chair::Serve(const std::string& foodID) {
  if (!_bindedGuest) throw Platform::InvalidOperationException("Guest not binded");
  _bindedGuest->Eat(foodID);
}

}  // namespace VelmoraModel

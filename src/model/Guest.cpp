/*
 * Keeps a guest's meal count within its target and its dishes to the one it asks for.
 */
#include "model/Guest.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

Guest::Guest(int targetFoodCount, std::string requiredFood)
    : TargetFoodCount(targetFoodCount), _requiredFood(std::move(requiredFood)) {
  if (targetFoodCount <= 0)
    throw Platform::ArgumentOutOfRangeException("targetFoodCount must be greater then zero");
}

void Guest::SetRequiredChairGroup(std::optional<std::vector<std::string>> chairsID) {
  _requiredChairs = std::move(chairsID);
}

bool Guest::CanEat(const std::string& foodID) const {
  return _requiredFood.empty() || foodID == _requiredFood;
}

void Guest::Eat(const std::string& foodID) {
  // Both checks come before the count changes, so a refused dish alters nothing and raises no
  // event. With a target of 2, the third call throws.
  if (_eatenCount >= TargetFoodCount) throw Platform::InvalidOperationException("Guest is fed up");
  if (!CanEat(foodID)) throw Platform::InvalidOperationException("Guest can't eat food " + foodID);
  ++_eatenCount;
  _eated.Invoke(foodID);
}

}  // namespace VelmoraModel

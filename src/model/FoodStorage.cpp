/*
 * Keeps dish IDs in a vector that Add bounds by Capacity and Remove searches from the front.
 */
#include "model/FoodStorage.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

FoodStorage::FoodStorage(int capacity) : Capacity(capacity) {
  // Checked before the reserve, where a negative capacity would turn into a huge unsigned size.
  if (capacity <= 0) throw Platform::ArgumentOutOfRangeException("capacity must be greater then zero");
  _foods.reserve(static_cast<std::size_t>(capacity));
}

void FoodStorage::Add(const std::string& foodID) {
  if (static_cast<long long>(_foods.size()) >= Capacity) throw Platform::InvalidOperationException("Storage is full");
  _foods.push_back(foodID);
}

bool FoodStorage::Remove(const std::string& foodID) {
  const auto found = std::find(_foods.begin(), _foods.end(), foodID);
  if (found == _foods.end()) return false;
  // Later entries move up, so order is kept: removing "a" from a, b, a leaves b, a.
  _foods.erase(found);
  return true;
}

bool FoodStorage::Contains(const std::string& foodID) const {
  return std::find(_foods.begin(), _foods.end(), foodID) != _foods.end();
}

}  // namespace VelmoraModel

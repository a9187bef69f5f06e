#pragma once
// A bounded list of dish item IDs, in the order added (duplicates allowed).
#include <string>
#include <vector>

namespace VelmoraModel {

class FoodStorage {
public:
  // capacity <= 0 is an ArgumentOutOfRangeException.
  explicit FoodStorage(int capacity);

  int Capacity;

  const std::vector<std::string>& Foods() const { return _foods; }
  // "Storage is full" at capacity.
  void Add(const std::string& foodID);
  // Removes the first equal entry; false when there is none.
  bool Remove(const std::string& foodID);
  bool Contains(const std::string& foodID) const;

private:
  std::vector<std::string> _foods;
};

}  // namespace VelmoraModel

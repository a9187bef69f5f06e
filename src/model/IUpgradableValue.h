#pragma once
// Read-only view of a leveled value: a fixed table of levels and the current one.
#include <vector>

namespace VelmoraModel {

template <class T>
class IUpgradableValue {
public:
  virtual ~IUpgradableValue() = default;
  // The whole level table; index = level.
  virtual const std::vector<T>& Values() const = 0;
  virtual int CurrentLevel() const = 0;
  // Values()[CurrentLevel()]; ArgumentOutOfRangeException when the table does not hold that level.
  virtual const T& Value() const = 0;
  virtual bool MaxLevelReached() const = 0;
};

}  // namespace VelmoraModel

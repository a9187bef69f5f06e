#pragma once
// A guest's appetite: how many dishes it eats, which one it insists on, where it may sit.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace VelmoraModel {

class Chair;

class Guest {
public:
  // targetFoodCount <= 0 is an ArgumentOutOfRangeException; an empty requiredFood means any dish.
  Guest(int targetFoodCount, std::string requiredFood);
  Guest(const Guest&) = delete;
  Guest& operator=(const Guest&) = delete;

  int TargetFoodCount;
  // Raised after each meal with the eaten item ID (EatenCount already counts it).
  Platform::Sink<const std::string&> Eated() { return _eated; }

  const std::string& RequiredFood() const { return _requiredFood; }
  int EatenCount() const { return _eatenCount; }
  // The chair group: no value means any chair; an empty group admits none.
  const std::optional<std::vector<std::string>>& RequiredChairs() const { return _requiredChairs; }

  void SetRequiredChairGroup(std::optional<std::vector<std::string>> chairsID);
  // True when the guest takes no particular dish, or `foodID` is exactly it.
  bool CanEat(const std::string& foodID) const;

private:
  friend class Chair;
  // Reached through Chair::Serve: "Guest is fed up" past the target, "Guest can't eat food " + id for
  // a dish it does not take.
  void Eat(const std::string& foodID);

  std::string _requiredFood;
  int _eatenCount = 0;
  std::optional<std::vector<std::string>> _requiredChairs;
  Platform::Event<const std::string&> _eated;
};

}  // namespace VelmoraModel

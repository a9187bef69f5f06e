#pragma once
// One cooked dish: what it is worth and which recipe it came from.
#include <string>

#include "platform/core/BigInteger.h"

namespace VelmoraModel {

using Platform::BigInteger;

class Food {
public:
  Food(BigInteger cost, std::string itemID) : Cost(std::move(cost)), ItemID(std::move(itemID)) {}

  BigInteger Cost;
  std::string ItemID;
};

}  // namespace VelmoraModel

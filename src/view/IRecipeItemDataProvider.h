#pragma once
// A recipe row's data: which recipe, what one piece earns now and after the next upgrade, and whether
// the recipe is unlocked.
#include <string>
#include "platform/core/BigInteger.h"
#include "view/IViewDataProvider.h"

namespace VelmoraView {

class IRecipeItemDataProvider : public IViewDataProvider {
public:
  virtual std::string ItemID() const = 0;
  virtual Platform::BigInteger RecipeCost() const = 0;
  // The current value at the last level.
  virtual Platform::BigInteger NextRecipeCost() const = 0;
  virtual bool IsUnlocked() const = 0;
};

}  // namespace VelmoraView

#pragma once
// A purchasable spot on the floor: a price still to pay, 0 meaning unlocked. Locked to unlocked only.
#include <memory>
#include <string>

#include "buyzone/IBuyZoneSaveLoadHandler.h"
#include "buyzone/IPaySource.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Event.h"

namespace VelmoraBuyZone {

using Platform::BigInteger;

class BuyZone {
public:
  // cost <= 0 is "cost should be greater then zero"; an empty handler a NullReferenceException.
  BuyZone(const BigInteger& cost, std::string id, std::shared_ptr<IBuyZoneSaveLoadHandler> saveLoadHandler);
  BuyZone(const BuyZone&) = delete;
  BuyZone& operator=(const BuyZone&) = delete;

  // onLoad: true when restored from the store, false when bought just now.
  Platform::Sink<bool> Unlocked() { return _unlocked; }

  const BigInteger& Cost() const { return _cost; }
  bool IsUnlocked() const { return _cost == BigInteger(0); }

  // "Buy zone already unlocked" when unlocked; PaySourceException "Can't pay" when the source refuses.
  // Does not save.
  void Buy(IPaySource& paySource);
  void Save();
  // Restores the price (an absent key keeps the current one); a stored 0 raises Unlocked(true).
  void Load();

private:
  std::string _id;
  std::shared_ptr<IBuyZoneSaveLoadHandler> _saveLoadHandler;
  BigInteger _cost;
  Platform::Event<bool> _unlocked;
};

}  // namespace VelmoraBuyZone

/*
 * Uses the price itself as the lock state: paying it, or loading a stored 0, unlocks the zone and
 * then tells the listeners.
 */
#include "buyzone/BuyZone.h"

#include <utility>

#include "buyzone/PaySourceException.h"
#include "platform/core/Exceptions.h"

namespace VelmoraBuyZone {

BuyZone::BuyZone(const BigInteger& cost, std::string id, std::shared_ptr<IBuyZoneSaveLoadHandler> saveLoadHandler)
    : _id(std::move(id)), _saveLoadHandler(std::move(saveLoadHandler)), _cost(cost) {
  if (cost <= BigInteger(0)) throw Platform::InvalidOperationException("cost should be greater then zero");
  if (!_saveLoadHandler) throw Platform::NullReferenceException();
}

void BuyZone::Buy(IPaySource& paySource) {
  if (IsUnlocked()) throw Platform::InvalidOperationException("Buy zone already unlocked");
  // The price is cleared after the source has paid, so a refusal leaves the zone locked at its old
  // price.
  if (!paySource.TryPay(_cost)) throw PaySourceException("Can't pay");
  _cost = BigInteger(0);
  _unlocked.Invoke(false);
}

void BuyZone::Save() { _saveLoadHandler->Save(_id, _cost); }

void BuyZone::Load() {
  _cost = _saveLoadHandler->Load(_id, _cost);
  if (IsUnlocked()) _unlocked.Invoke(true);
}

}  // namespace VelmoraBuyZone

/*
 * Keeps the balance in memory and hands it to the handler as text. Add and Spend check the value,
 * change the balance, then raise ValueChanged; neither saves, so that is left to a listener or the
 * caller.
 */
#include "currency/Currency.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraCurrency {

Currency::Currency(std::string saveID, std::shared_ptr<ICurrencySaveLoadHandler> saveLoadHandler)
    : _saveLoadHandler(std::move(saveLoadHandler)), _saveID(std::move(saveID)) {
  if (!_saveLoadHandler) throw Platform::NullReferenceException();
}

void Currency::Add(const BigInteger& value) {
  if (value <= BigInteger(0)) throw Platform::InvalidOperationException("value must be greater then zero");
  _value += value;
  _valueChanged.Invoke();
}

void Currency::Spend(const BigInteger& value) {
  if (value <= BigInteger(0)) throw Platform::InvalidOperationException("value must be greater then zero");
  // Spending everything is allowed: with 50 held, 50 leaves 0, while 51 throws before the balance
  // changes.
  if (_value < value) throw Platform::InvalidOperationException("insufficient funds");
  _value -= value;
  _valueChanged.Invoke();
}

void Currency::Save() { _saveLoadHandler->Save(_saveID, _value.ToString()); }

void Currency::Load() { _value = BigInteger::Parse(_saveLoadHandler->Load(_saveID)); }

}  // namespace VelmoraCurrency

#pragma once
// The player's wallet: a balance that only Add and Spend change, never below zero.
#include <memory>
#include <string>

#include "currency/ICurrencySaveLoadHandler.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Event.h"

namespace VelmoraCurrency {

using Platform::BigInteger;

class Currency {
public:
  // Starts at 0; nothing is loaded. An empty handler is a NullReferenceException.
  Currency(std::string saveID, std::shared_ptr<ICurrencySaveLoadHandler> saveLoadHandler);
  Currency(const Currency&) = delete;
  Currency& operator=(const Currency&) = delete;

  // Raised after every successful change of the balance.
  Platform::Sink<> ValueChanged() { return _valueChanged; }

  const BigInteger& Value() const { return _value; }

  // "value must be greater then zero" for value <= 0.
  void Add(const BigInteger& value);
  // "value must be greater then zero" for value <= 0, then "insufficient funds" above the balance.
  void Spend(const BigInteger& value);
  // Writes the balance as plain decimal text.
  void Save();
  // Replaces the balance by the stored decimal text (FormatException when it is not one); does not
  // raise ValueChanged.
  void Load();

private:
  std::shared_ptr<ICurrencySaveLoadHandler> _saveLoadHandler;
  std::string _saveID;
  BigInteger _value;
  Platform::Event<> _valueChanged;
};

}  // namespace VelmoraCurrency

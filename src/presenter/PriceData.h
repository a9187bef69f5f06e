#pragma once
// One level of an upgradable item: the price the player pays to reach it and what the item is worth
// at it. Prices are designer text in the suffix form, parsed on every read.
#include <utility>
#include "currency/SerializableBigInteger.h"
#include "platform/core/BigInteger.h"

namespace VelmoraPresenter {

template <class T>
class PriceData {
public:
  PriceData() = default;
  PriceData(VelmoraCurrency::Utils::SerializableBigInteger price, T value)
      : _price(std::move(price)), _value(std::move(value)) {}

  Platform::BigInteger Price() const { return _price.BigInteger(); }
  const T& Value() const { return _value; }

private:
  VelmoraCurrency::Utils::SerializableBigInteger _price;
  T _value{};
};

}  // namespace VelmoraPresenter

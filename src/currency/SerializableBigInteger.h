#pragma once
// A designer-typed amount in the suffix text form (250, 1.5k, 3M), parsed on every read.
#include <string>

#include "platform/core/BigInteger.h"

namespace VelmoraCurrency::Utils {

class SerializableBigInteger {
public:
  SerializableBigInteger() = default;
  explicit SerializableBigInteger(std::string value) : _value(std::move(value)) {}

  // The amount; the parse errors of the suffix form reach the caller.
  Platform::BigInteger BigInteger() const;
  // Checks the text: a text that does not parse is logged as an error ("<text>: <message>") and
  // replaced by "0". Nothing is thrown.
  void Validate();

  const std::string& Text() const { return _value; }

private:
  void LogInvalid(const char* message) const;

  std::string _value = "0";
};

}  // namespace VelmoraCurrency::Utils

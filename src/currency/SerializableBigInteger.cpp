/*
 * Keeps an amount as text and parses it on demand; after Validate has run, the text is either one
 * that parsed or "0".
 */
#include "currency/SerializableBigInteger.h"

#include <exception>

#include "currency/BigIntegerExtention.h"
#include "platform/core/Log.h"

namespace VelmoraCurrency::Utils {

void SerializableBigInteger::LogInvalid(const char* message) const {
  std::string line;
  // The 2 is the length of the ": " separator.
  line.reserve(_value.size() + 2 + std::char_traits<char>::length(message));
  line.append(_value).append(": ").append(message);
  Platform::Log::Error(line);
}

Platform::BigInteger SerializableBigInteger::BigInteger() const {
  return BigIntegerExtention::ToBigIntegerFromSuffixFormat(_value);
}

void SerializableBigInteger::Validate() {
  try {
    (void)BigIntegerExtention::ToBigIntegerFromSuffixFormat(_value);
    return;
  } catch (const std::exception& error) {
    LogInvalid(error.what());
  } catch (...) {
    LogInvalid("unknown error");
  }
  // Reached only after a failed parse, and after logging, because the log line quotes the rejected
  // text.
  _value.assign(1, '0');
}

}  // namespace VelmoraCurrency::Utils

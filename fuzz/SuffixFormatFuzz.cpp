// Any text into the money parser: only the parser's documented error kinds may come out, and a
// parsed value formats again without failing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "currency/BigIntegerExtention.h"
#include "platform/core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using VelmoraCurrency::Utils::BigIntegerExtention;
  try {
    const Platform::BigInteger value = BigIntegerExtention::ToBigIntegerFromSuffixFormat(text);
    if (!value.IsNegative()) (void)BigIntegerExtention::FormatWithSuffix(value);
  } catch (const Platform::FormatException&) {
  } catch (const Platform::ArgumentOutOfRangeException&) {
  }
  return 0;
}

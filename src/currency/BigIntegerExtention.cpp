/*
 * Converts between big integers and short money text by way of decimal digits. Formatting cuts the
 * digit string and takes the letters from GetSuffix; parsing splits the text at its first suffix
 * letter, drops the dot and multiplies by a power of ten lowered by the number of decimals. Single
 * letters cover 10^3 to 10^15, and words over 25 letters continue from 10^18. Those words have no
 * k, which the parser reads as a thousand.
 */
#include "currency/BigIntegerExtention.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Exceptions.h"

namespace VelmoraCurrency::Utils {

std::string BigIntegerExtention::FormatWithSuffix(const BigInteger& value) {
  std::string digits = value.ToString();
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    // Money is never negative; a negative number is shown as its magnitude with a minus sign.
    sign = "-";
    digits.erase(0, 1);
  }
  const int length = static_cast<int>(digits.size());
  if (length < 5) return sign + digits;
  // A length divisible by three has a full leading group: 123456 gives group 3 and 123.456k, while
  // 12345 gives group 2 and 12.345k.
  int group = length % 3;
  if (group == 0) group = 3;
  std::string out = sign;
  out.append(digits, 0, static_cast<std::size_t>(group));
  // Five digits or more leave at least three behind the group. Later digits are cut, not rounded:
  // 1234999 becomes 1.234M.
  const std::string_view decimals(digits.data() + group, 3);
  if (decimals.find_first_not_of('0') != std::string_view::npos) {
    out += '.';
    out += decimals;
  }
  out += GetSuffix(length);
  return out;
}

std::string BigIntegerExtention::GetSuffix(int numberLength) {
  // Counts the groups of three behind the leading one: 4 to 6 digits give 1 (k), 16 to 18 give 5
  // (Q), and 19 gives 6, the first letter word.
  const int n = (numberLength - 1) / 3;
  if (n < 1) throw Platform::ArgumentOutOfRangeException("numberLength must be at least 4");
  if (n <= static_cast<int>(_simpleSuffixes.size())) return std::string(1, _simpleSuffixes[static_cast<std::size_t>(n - 1)]);
  int m = n - static_cast<int>(_simpleSuffixes.size());
  std::string word;
  // The letters stand for 1 to 25 with no zero, hence the decrement before each division: 25 gives
  // z, and 26 gives a twice, so aa. The last letter comes out first, so the word is reversed at
  // the end.
  while (m >= 1) {
    --m;
    word += _complexSuffixes[static_cast<std::size_t>(m % 25)];
    m /= 25;
  }
  return ReverseStringBuilder(word);
}

BigInteger BigIntegerExtention::ToBigIntegerFromSuffixFormat(std::string_view text) {
  const std::size_t simple = text.find_first_of(_simpleSuffixes);
  if (simple != std::string_view::npos) return FromSimpleSuffix(text.substr(0, simple), text.substr(simple));
  const std::size_t complex = text.find_first_of(_complexSuffixes);
  if (complex != std::string_view::npos) return FromComplexSuffix(text.substr(0, complex), text.substr(complex));
  return BigInteger::Parse(text);
}

BigInteger BigIntegerExtention::ParseMantissa(std::string_view number) {
  std::string digits;
  digits.reserve(number.size());
  for (char c : number)
    if (c != '.') digits += c;
  return BigInteger::Parse(digits);
}

BigInteger BigIntegerExtention::FromSimpleSuffix(std::string_view number, std::string_view suffix) {
  // The suffix runs to the end of the text, so 12kk is refused here.
  if (suffix.size() != 1) throw Platform::FormatException("suffix has wrong format");
  const std::size_t index = _simpleSuffixes.find(suffix[0]);
  if (index == std::string_view::npos) throw Platform::FormatException("suffix has wrong format");
  // The decimals are counted while the dot is still there: 1.5M becomes 15 times 10^(6 - 1).
  const int decimals = GetExponentAferDot(number);
  const BigInteger mantissa = ParseMantissa(number);
  return mantissa * BigInteger::Pow10(3 * static_cast<int>(index) + 3 - decimals);
}

BigInteger BigIntegerExtention::FromComplexSuffix(std::string_view number, std::string_view suffix) {
  const std::size_t length = suffix.size();
  if (length == 0) throw Platform::FormatException("Wrong suffix format");
  // The word's count grows as 25^length. It is counted exactly up to WordCountCeiling and held there
  // beyond: a count that large stands for more than MaxSuffixExponent digits whatever the decimals
  // (a text has fewer than 2^31 of them), so the check below stays exact without overflow.
  constexpr long long WordCountCeiling = 1LL << 40;
  long long sum = 0;
  // Each letter but the last adds its place plus one, times 25 for every letter behind it; the
  // last adds its place from zero. So a counts 0, z 24 and aa 1 * 25 + 0 = 25.
  for (std::size_t j = 0; j + 1 < length; ++j) {
    const std::size_t position = _complexSuffixes.find(suffix[j]);
    if (position == std::string_view::npos) throw Platform::FormatException("Wrong suffix format");
    long long weight = 1;
    for (std::size_t k = 0; k < length - 1 - j && weight < WordCountCeiling; ++k) weight *= 25;
    weight = std::min(weight, WordCountCeiling);
    sum = std::min(sum + static_cast<long long>(position + 1) * weight, WordCountCeiling);
  }
  const std::size_t last = _complexSuffixes.find(suffix[length - 1]);
  if (last == std::string_view::npos) throw Platform::FormatException("Wrong suffix format");
  const int decimals = GetExponentAferDot(number);
  const BigInteger mantissa = ParseMantissa(number);
  // The 5 steps over the single-letter suffixes: 7a has exponent 3 * 5 + 3 = 18, and 1aa has 3 *
  // 30 + 3 = 93.
  const long long exponent = 3 * (sum + static_cast<long long>(last) + 5) + 3 - decimals;
  // Tested before the cast to int and before Pow10 builds the number.
  if (exponent > MaxSuffixExponent)
    throw Platform::ArgumentOutOfRangeException("The suffix " + std::string(suffix) + " stands for a number too large");
  return mantissa * BigInteger::Pow10(static_cast<int>(exponent));
}

int BigIntegerExtention::GetExponentAferDot(std::string_view number) {
  const std::size_t dot = number.find('.');
  if (dot == std::string_view::npos) return 0;
  if (number.find('.', dot + 1) != std::string_view::npos) throw Platform::FormatException("Number has multiply dots");
  // A trailing dot counts as no decimals; 12.345 gives 6 - 2 - 1 = 3.
  return static_cast<int>(number.size() - dot - 1);
}

int BigIntegerExtention::IntPow(int number, int pow) {
  if (pow < 0) throw Platform::InvalidOperationException("Negative numbers not support by this method");
  // Unsigned arithmetic wraps like the 32-bit product would; squaring gives the same result as
  // multiplying pow times.
  std::uint32_t result = 1;
  std::uint32_t base = static_cast<std::uint32_t>(number);
  unsigned int remaining = static_cast<unsigned int>(pow);
  // Each set bit of pow multiplies in the current square: for 3^5, bits 101 take 3 and 81, giving
  // 243. A pow of 0 skips the loop and gives 1.
  while (remaining > 0) {
    if (remaining & 1u) result *= base;
    base *= base;
    remaining >>= 1;
  }
  return static_cast<int>(result);
}

std::string BigIntegerExtention::ReverseStringBuilder(std::string_view text) {
  // Reverses byte by byte, which suits the ASCII suffix letters.
  return std::string(text.rbegin(), text.rend());
}

}  // namespace VelmoraCurrency::Utils

/*
 * Wraps a boost cpp_int with strict decimal parsing, text output and checked division. Parsing
 * first validates the whole text and then builds the magnitude in chunks, applying the sign last.
 * Output and digit counting share a quick route for values that fit 64 bits and fall back to the
 * backend's own text for larger ones.
 */
#include "platform/core/BigInteger.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

constexpr const char* kParseMessage = "The value could not be parsed.";
constexpr const char* kDivideByZeroMessage = "Attempted to divide by zero.";

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The checks of the decimal form; on success [digitsBegin, digitsEnd) holds only digits.
bool SplitDecimal(std::string_view text, bool& negative, std::size_t& digitsBegin, std::size_t& digitsEnd) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Catches empty text, text of spaces only and a lone sign. A space between sign and digits is
  // not trimmed, so "- 5" fails in the digit check below.
  if (begin == end) return false;
  for (std::size_t i = begin; i < end; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  digitsBegin = begin;
  digitsEnd = end;
  return true;
}

// Builds the magnitude from decimal digits, 18 at a time (cpp_int's own string reader would take a
// leading 0 as octal).
BigInteger::Backend FromDigits(std::string_view digits) {
  BigInteger::Backend value = 0;
  std::size_t i = 0;
  // The odd-sized chunk goes first so that all later ones are full: 20 digits are read as 2, then
  // 18.
  const std::size_t first = digits.size() % 18;
  auto chunk = [&](std::size_t count) {
    std::uint64_t part = 0;
    // Eighteen digits keep both numbers within 64 bits: scale reaches at most 10^18 and part stays
    // below it. For "1234" as a single chunk, part is 1234 and scale 10000.
    std::uint64_t scale = 1;
    for (std::size_t k = 0; k < count; ++k) {
      part = part * 10 + static_cast<std::uint64_t>(digits[i + k] - '0');
      scale *= 10;
    }
    i += count;
    value *= scale;
    value += part;
  };
  if (first != 0) chunk(first);
  while (i < digits.size()) chunk(18);
  return value;
}

}  // namespace

BigInteger BigInteger::Parse(std::string_view text) {
  BigInteger result;
  if (!TryParse(text, result)) throw FormatException(kParseMessage);
  return result;
}

bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
  bool negative = false;
  std::size_t begin = 0;
  std::size_t end = 0;
  // Result is assigned only after the text has passed, so a failed parse leaves the caller's value
  // as it was.
  if (!SplitDecimal(text, negative, begin, end)) return false;
  Backend value = FromDigits(text.substr(begin, end - begin));
  // Zero has no separate negative form here, so "-0" gives plain 0.
  if (negative) value = -value;
  result._value = std::move(value);
  return true;
}

BigInteger BigInteger::Pow10(int n) {
  // Checked before the cast, which would turn a negative exponent into a huge unsigned one.
  if (n < 0) throw ArgumentOutOfRangeException("Exponent must be non-negative.");
  return BigInteger(Backend(boost::multiprecision::pow(Backend(10), static_cast<unsigned>(n))));
}

std::string BigInteger::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

void BigInteger::AppendTo(std::string& out) const {
  // Amounts that fit 64 bits (nearly every price and wallet) are written without cpp_int's str(),
  // which builds its text on the heap; the digits are the same.
  long long small = 0;
  if (TryToInt64(small)) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room. It adds no terminator, hence the append by end pointer.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), small);
    out.append(digits, written.ptr);
    return;
  }
  // str() of cpp_int is decimal with '-' for negatives and "0" for zero.
  out += _value.str();
}

int BigInteger::DigitCount() const {
  long long small = 0;
  if (TryToInt64(small)) {
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), small);
    // The minus sign is not a digit: -120 is written as four characters and counts as 3. Zero
    // counts as one digit.
    return static_cast<int>(written.ptr - digits) - (small < 0 ? 1 : 0);
  }
  const std::string digits = _value.str();
  return static_cast<int>(digits.size()) - (_value.sign() < 0 ? 1 : 0);
}

bool BigInteger::TryToInt64(long long& out) const {
  // The range is tested before converting, both limits included; outside it, out is left
  // untouched.
  if (_value > std::numeric_limits<long long>::max() || _value < std::numeric_limits<long long>::min()) return false;
  out = _value.convert_to<long long>();
  return true;
}

// Large values are rounded, since a double holds only 53 significant bits.
double BigInteger::ToDouble() const { return _value.convert_to<double>(); }

BigInteger BigInteger::operator-() const { return BigInteger(Backend(-_value)); }

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  _value += other._value;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  _value -= other._value;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  _value *= other._value;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
  if (other._value.is_zero()) throw InvalidOperationException(kDivideByZeroMessage);
  // The quotient is cut towards zero: -7 / 2 gives -3.
  _value /= other._value;
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
  if (other._value.is_zero()) throw InvalidOperationException(kDivideByZeroMessage);
  // The remainder takes the sign of the dividend, matching the division above: -7 % 2 gives -1,
  // and -3 * 2 - 1 is -7 again.
  _value %= other._value;
  return *this;
}

}  // namespace Platform

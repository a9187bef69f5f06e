#pragma once
// Arbitrary-precision signed integer for money and prices. One class over Boost.Multiprecision's
// cpp_int (header-only, so it also builds for the browser), with a decimal text form of our own.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace Platform {

class BigInteger {
public:
  BigInteger() = default;
  BigInteger(int value) : _value(value) {}
  BigInteger(long value) : _value(value) {}
  BigInteger(long long value) : _value(value) {}
  BigInteger(unsigned long long value) : _value(value) {}

  // Decimal text: optional white space, an optional '+' or '-', at least one digit 0-9, optional white
  // space. Anything else is a FormatException. Leading zeros are plain decimal ("010" is ten).
  static BigInteger Parse(std::string_view text);
  // Like Parse, without throwing: false leaves `result` untouched.
  static bool TryParse(std::string_view text, BigInteger& result);
  // 10 to the power n; a negative n is an ArgumentOutOfRangeException.
  static BigInteger Pow10(int n);

  static BigInteger Zero() { return BigInteger(); }
  static BigInteger One() { return BigInteger(1); }

  // Decimal digits with a leading '-' when negative; no sign for zero.
  std::string ToString() const;
  // Appends the decimal digits to `out` (reuses its capacity).
  void AppendTo(std::string& out) const;

  int Sign() const { return _value.sign(); }
  bool IsNegative() const { return _value.sign() < 0; }
  // The number of decimal digits of the magnitude (1 for zero).
  int DigitCount() const;
  // True when the value fits a long long; then `out` holds it.
  bool TryToInt64(long long& out) const;
  // Nearest double (infinity when out of range).
  double ToDouble() const;

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  // Division truncates toward zero; by zero is an InvalidOperationException ("Attempted to divide by zero.").
  BigInteger& operator/=(const BigInteger& other);
  // Remainder with the sign of the dividend; by zero as for division.
  BigInteger& operator%=(const BigInteger& other);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return a._value == b._value; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const int c = a._value.compare(b._value);
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }

  using Backend = boost::multiprecision::cpp_int;
  const Backend& Raw() const { return _value; }
  explicit BigInteger(Backend value) : _value(std::move(value)) {}

private:
  Backend _value;
};

}  // namespace Platform

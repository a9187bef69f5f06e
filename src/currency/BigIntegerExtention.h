#pragma once
// The compact money text: a leading group of one to three digits, up to three decimals and a suffix
// for a power of a thousand (12.345k, 1.234M, 7a, 1aa). Formatting truncates; parsing reads the same
// form or a plain integer.
#include <string>
#include <string_view>

#include "platform/core/BigInteger.h"

namespace VelmoraCurrency::Utils {

using Platform::BigInteger;

class BigIntegerExtention {
public:
  // Largest power of ten a suffix text may stand for; beyond it parsing is an
  // ArgumentOutOfRangeException (a long letter word would otherwise ask for millions of digits).
  static constexpr int MaxSuffixExponent = 100000;

  // Numbers of up to four digits in full; longer ones as leading group, three decimals when not all
  // zero, and the suffix for the length.
  static std::string FormatWithSuffix(const BigInteger& value);
  // Format errors are FormatException; too many decimals for the suffix (and a suffix beyond
  // MaxSuffixExponent) are ArgumentOutOfRangeException.
  static BigInteger ToBigIntegerFromSuffixFormat(std::string_view text);
  // The suffix for a decimal text of `numberLength` digits (at least 4).
  static std::string GetSuffix(int numberLength);
  static BigInteger FromSimpleSuffix(std::string_view number, std::string_view suffix);
  static BigInteger FromComplexSuffix(std::string_view number, std::string_view suffix);
  // Digits after the decimal point; a second point is "Number has multiply dots".
  static int GetExponentAferDot(std::string_view number);
  // number^pow in 32-bit arithmetic (wrapping); a negative pow is an InvalidOperationException.
  static int IntPow(int number, int pow);
  static std::string ReverseStringBuilder(std::string_view text);

private:
  static constexpr std::string_view _simpleSuffixes = "kMBTQ";
  static constexpr std::string_view _complexSuffixes = "abcdefghijlmnopqrstuvwxyz";

  static BigInteger ParseMantissa(std::string_view number);
};

}  // namespace VelmoraCurrency::Utils

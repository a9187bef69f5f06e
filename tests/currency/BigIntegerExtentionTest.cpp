/*
 * Pins the conversion between big integers and short suffix text in both directions, then its
 * helpers and the serializable text built on it. From five digits up a number gets k, M, B, T or
 * Q, then words of small letters without k, each step worth 10^3. Formatting drops digits, so
 * parsing returns only what was shown. The last test also sets a global log sink, which it has to
 * remove again.
 */
#include "currency/BigIntegerExtention.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currency/SerializableBigInteger.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

using Platform::BigInteger;
using VelmoraCurrency::Utils::BigIntegerExtention;
using VelmoraCurrency::Utils::SerializableBigInteger;

namespace {

BigInteger Times10(int mantissa, int exponent) { return BigInteger(mantissa) * BigInteger::Pow10(exponent); }

TEST(FormatWithSuffix, MatchesTheWorkedExamples) {
  // Digits past the third decimal are cut, not rounded, so 1999999 gives 1.999M. Three zeros
  // vanish with their dot, as in 1000999, which gives 1M; otherwise all three places stay, so
  // 15500 is 15.500k.
  const std::pair<BigInteger, const char*> cases[] = {
      {BigInteger(0), "0"},           {BigInteger(9999), "9999"},       {BigInteger(1000), "1000"},
      {BigInteger(10000), "10k"},     {BigInteger(10001), "10.001k"},   {BigInteger(12345), "12.345k"},
      {BigInteger(15000), "15k"},     {BigInteger(15500), "15.500k"},   {BigInteger(100001), "100.001k"},
      {BigInteger(999999), "999.999k"}, {BigInteger(1000000), "1M"},    {BigInteger(1000999), "1M"},
      {BigInteger(1001000), "1.001M"}, {BigInteger(1999999), "1.999M"}, {BigInteger(12345678), "12.345M"},
      {BigInteger(1500000), "1.500M"}, {Times10(1, 15), "1Q"},          {Times10(1, 18), "1a"},
      {Times10(123, 18), "123a"},     {Times10(1, 90), "1z"},           {Times10(1, 93), "1aa"},
      {Times10(1, 96), "1ab"},        {Times10(1, 165), "1az"},         {Times10(1, 168), "1ba"},
      {Times10(1, 9), "1B"},          {Times10(1, 12), "1T"},           {Times10(1, 21), "1b"},
      {Times10(1, 87), "1y"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(BigIntegerExtention::FormatWithSuffix(value), text) << value.ToString();
}

TEST(GetSuffix, FollowsTheLengthTableWithoutK) {
  // Without k a letter has 25 values. Length 46 is (46 - 19) / 3 = 9 steps past a, which is j;
  // length 49 is ten steps and lands on l. After z at length 91 comes aa.
  const std::pair<int, const char*> cases[] = {
      {5, "k"},   {6, "k"},   {7, "M"},   {9, "M"},   {10, "B"},  {13, "T"},  {16, "Q"},   {18, "Q"},
      {19, "a"},  {21, "a"},  {22, "b"},  {46, "j"},  {49, "l"},  {91, "z"},  {94, "aa"},  {97, "ab"},
      {166, "az"}, {169, "ba"}, {1966, "zz"}, {1969, "aaa"},
  };
  for (const auto& [length, suffix] : cases) EXPECT_EQ(BigIntegerExtention::GetSuffix(length), suffix) << length;
}

TEST(ToBigIntegerFromSuffixFormat, MatchesTheWorkedExamples) {
  // Decimals lower the power: 1.5a is 15 times 10^(18 - 1).
  const std::pair<const char*, BigInteger> cases[] = {
      {"1000", BigInteger(1000)},       {"10k", BigInteger(10000)},      {"1.5k", BigInteger(1500)},
      {"15.500k", BigInteger(15500)},   {"1.234M", BigInteger(1234000)}, {"5Q", Times10(5, 15)},
      {"2a", Times10(2, 18)},           {"1.5a", Times10(15, 17)},       {"1aa", Times10(1, 93)},
      {"1ba", Times10(1, 168)},         {" 42 ", BigInteger(42)},        {"-3k", BigInteger(-3000)},
      {"7z", Times10(7, 90)},           {"1zz", Times10(1, 1965)},       {"1aaa", Times10(1, 1968)},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(BigIntegerExtention::ToBigIntegerFromSuffixFormat(text), value) << text;
}

TEST(ToBigIntegerFromSuffixFormat, FormattedNumbersParseBackTruncated) {
  // Every length from 1 to 300 digits: parse(format(x)) keeps exactly the shown digits.
  std::string digits;
  for (int length = 1; length <= 300; ++length) {
    // The remainder is at most 8, so the digits run from 1 to 9 and never 0; a digit lost on the
    // way always changes the value.
    digits += static_cast<char>('1' + (length * 5) % 9);
    const BigInteger value = BigInteger::Parse(digits);
    const std::string text = BigIntegerExtention::FormatWithSuffix(value);
    const BigInteger back = BigIntegerExtention::ToBigIntegerFromSuffixFormat(text);
    if (length < 5) {
      EXPECT_EQ(back, value);
      continue;
    }
    // The first group has one to three digits and three decimals follow it. The seven-digit value
    // 6273849 has group 1 and kept 4, so the scale is 10^3 and 6.273M reads back as 6273000.
    const int group = length % 3 == 0 ? 3 : length % 3;
    const int kept = std::min(length, group + 3);
    const BigInteger scale = BigInteger::Pow10(length - kept);
    EXPECT_EQ(back, value / scale * scale) << text;
  }
  EXPECT_EQ(BigIntegerExtention::FormatWithSuffix(BigIntegerExtention::ToBigIntegerFromSuffixFormat("1.5k")), "1500");
}

struct ErrorCase {
  const char* text;
  const char* message;
};

TEST(ToBigIntegerFromSuffixFormat, FormatErrorsCarryTheirMessages) {
  // No letter may follow k or M, and after a word letter a capital, a digit or a dot is a wrong
  // suffix. So the second dot is named as such in 1.5.5k but not in 1.a.a. Decimals need a suffix:
  // 1.5 alone is refused.
  const ErrorCase cases[] = {
      {"1.5.5k", "Number has multiply dots"},
      {"1kk", "suffix has wrong format"},
      {"1ka", "suffix has wrong format"},
      {"5Mk", "suffix has wrong format"},
      {"1Ma", "suffix has wrong format"},
      {"1aK", "Wrong suffix format"},
      {"1a1", "Wrong suffix format"},
      {"1.a.a", "Wrong suffix format"},
      {"k", "The value could not be parsed."},
      {"1.5", "The value could not be parsed."},
      {"1A", "The value could not be parsed."},
      {"", "The value could not be parsed."},
      {"x1k", "The value could not be parsed."},
  };
  for (const auto& c : cases) {
    try {
      BigIntegerExtention::ToBigIntegerFromSuffixFormat(c.text);
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const Platform::FormatException& error) {
      EXPECT_STREQ(error.what(), c.message) << c.text;
    }
  }
}

TEST(ToBigIntegerFromSuffixFormat, TooManyDecimalsAndHugeWordsAreOutOfRange) {
  // 1.2345k has four decimals but k gives only three powers of ten, so no whole number results.
  // The count of the longest word exceeds 64 bits and must be refused, not wrapped into a small
  // power.
  for (const char* text : {"1.2345k", "1.0000000000000000000000a", "1zzzzz", "1zzzzzzzzzzzzzzzzzzzz"})
    EXPECT_THROW(BigIntegerExtention::ToBigIntegerFromSuffixFormat(text), Platform::ArgumentOutOfRangeException) << text;
}

TEST(ToBigIntegerFromSuffixFormat, ALongWordIsCountedInFullWhateverTheDecimals) {
  // zzzz counts 25·25³ + 25·25² + 25·25 + 25 = 406900, so it stands for 10^(3·406905). Decimals take
  // off one power each: 1150000 of them leave 10^70715, 1100001 leave 10^120714, past the cap.
  const auto text = [](std::size_t decimals) { return "0." + std::string(decimals - 1, '0') + "1zzzz"; };
  // The number part is zeros and a final 1, so the result is a pure power of ten: 3·406905 -
  // 1150000 = 70715.
  EXPECT_EQ(BigIntegerExtention::ToBigIntegerFromSuffixFormat(text(1150000)), BigInteger::Pow10(70715));
  EXPECT_THROW(BigIntegerExtention::ToBigIntegerFromSuffixFormat(text(1100001)), Platform::ArgumentOutOfRangeException);
}

TEST(SuffixHelpers, ExponentPowerAndReverse) {
  EXPECT_EQ(BigIntegerExtention::GetExponentAferDot("12"), 0);
  // Trailing zeros count too, so this is 3 and not 2.
  EXPECT_EQ(BigIntegerExtention::GetExponentAferDot("1.250"), 3);
  EXPECT_EQ(BigIntegerExtention::GetExponentAferDot("1."), 0);
  EXPECT_THROW(BigIntegerExtention::GetExponentAferDot("1..2"), Platform::FormatException);
  EXPECT_EQ(BigIntegerExtention::IntPow(25, 0), 1);
  EXPECT_EQ(BigIntegerExtention::IntPow(25, 3), 15625);
  EXPECT_EQ(BigIntegerExtention::IntPow(-2, 3), -8);
  EXPECT_EQ(BigIntegerExtention::IntPow(2, 32), 0);  // wraps like 32-bit arithmetic
  try {
    BigIntegerExtention::IntPow(2, -1);
    FAIL();
  } catch (const Platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Negative numbers not support by this method");
  }
  EXPECT_EQ(BigIntegerExtention::ReverseStringBuilder("abc"), "cba");
  EXPECT_EQ(BigIntegerExtention::ReverseStringBuilder(""), "");
}

TEST(SerializableBigInteger, ParsesOnEveryReadAndValidateRepairsBadText) {
  std::vector<std::string> errors;
  Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
    if (level == Platform::LogLevel::Error) errors.emplace_back(line);
  });
  SerializableBigInteger good("2.5M");
  good.Validate();
  EXPECT_EQ(good.Text(), "2.5M");
  EXPECT_EQ(good.BigInteger(), BigInteger(2500000));
  SerializableBigInteger bad("abc");
  // Reading bad text throws but logs nothing. Only Validate() logs, once for each bad text, and
  // puts 0 in its place, hence two errors below.
  EXPECT_THROW(bad.BigInteger(), Platform::FormatException);
  bad.Validate();
  SerializableBigInteger tooPrecise("1.2345k");
  tooPrecise.Validate();
  // The sink refers to the local list of errors, so it is removed before the ASSERT below, which
  // could leave the test early.
  Platform::Log::SetSink(nullptr);
  EXPECT_EQ(bad.Text(), "0");
  EXPECT_EQ(bad.BigInteger(), BigInteger(0));
  EXPECT_EQ(tooPrecise.Text(), "0");
  ASSERT_EQ(errors.size(), 2u);
  // "abc": the first complex letter is 'a', and 'c' closes a valid word, so the number part fails.
  EXPECT_EQ(errors[0], "abc: The value could not be parsed.");
  EXPECT_EQ(errors[1].rfind("1.2345k: ", 0), 0u) << errors[1];
}

}  // namespace

/*
 * Checks whole numbers too large for the built-in types, from text to number and back, through
 * arithmetic, ordering and narrowing to 64 bits. Most results are compared as decimal text, so a
 * fault in ToString can fail the arithmetic tests too. The last test covers the exception types,
 * checking their messages through their standard base classes.
 */
#include "platform/core/BigInteger.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"

using Platform::BigInteger;

namespace {

// Here expected is the normalized text that ToString gives back: no plus sign, leading zeros,
// surrounding whitespace or negative zero.
struct ParseCase {
  const char* text;
  const char* expected;
};

TEST(BigIntegerParse, AcceptsTheDecimalForm) {
  const ParseCase cases[] = {
      {"0", "0"},
      {"42", "42"},
      {"-42", "-42"},
      {"+42", "42"},
      {"010", "10"},  // decimal, not octal
      {"-0", "0"},
      {"  7 \t\n", "7"},
      {" \r\v\f-15 ", "-15"},
      {"000000000000000000000000000000001", "1"},
      {"123456789012345678901234567890123456789", "123456789012345678901234567890123456789"},
      {"-18446744073709551617", "-18446744073709551617"},
  };
  for (const auto& c : cases) EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.expected) << c.text;
}

TEST(BigIntegerParse, RejectsEverythingElseWithAFormatError) {
  // Whitespace is accepted around a number but not inside it, and the last entry holds
  // Arabic-Indic digits, so only ASCII digits count.
  const char* cases[] = {"", " ", "-", "+", "+-1", "--1", "1 2", "0x10", "1.5", "1e3", "1k", "abc", "12a", "١٢"};
  for (const char* text : cases) {
    try {
      BigInteger::Parse(text);
      // Reached only if Parse returns; an exception of another type passes the catch below and
      // fails the test as well.
      ADD_FAILURE() << "parsed: '" << text << "'";
    } catch (const Platform::FormatException& error) {
      EXPECT_STREQ(error.what(), "The value could not be parsed.");
    }
  }
  // A failed TryParse must leave its output argument as it was, so the 5 has to survive.
  BigInteger untouched(5);
  EXPECT_FALSE(BigInteger::TryParse("x", untouched));
  EXPECT_EQ(untouched, BigInteger(5));
}

TEST(BigIntegerParse, RoundTripsEveryLengthExactly) {
  // Crosses the 18-digit chunk boundaries of the reader.
  std::string digits;
  for (int length = 1; length <= 60; ++length) {
    // Yields digits from 1 to 9 only: length 1 appends 8, length 2 appends 6, length 9 appends 1.
    // Without a leading zero, the text must come back unchanged and its length must equal
    // DigitCount.
    digits += static_cast<char>('1' + (length * 7) % 9);
    EXPECT_EQ(BigInteger::Parse(digits).ToString(), digits);
    EXPECT_EQ(BigInteger::Parse("-" + digits).ToString(), "-" + digits);
    EXPECT_EQ(BigInteger::Parse(digits).DigitCount(), length);
  }
}

TEST(BigIntegerArithmetic, WorksPastSixtyFourBits) {
  const BigInteger max64 = BigInteger(static_cast<unsigned long long>(18446744073709551615ull));
  EXPECT_EQ((max64 + BigInteger(1)).ToString(), "18446744073709551616");
  // The square of 2^64 - 1 is 2^128 - 2^65 + 1, so the product needs the full 128 bits.
  EXPECT_EQ((max64 * max64).ToString(), "340282366920938463426481119284349108225");
  EXPECT_EQ((BigInteger(5) - BigInteger(7)).ToString(), "-2");
  EXPECT_EQ((-BigInteger(3)).ToString(), "-3");
  EXPECT_EQ((BigInteger::Pow10(40) / BigInteger::Pow10(38)).ToString(), "100");
  EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");  // toward zero
  // The remainder takes the sign of the dividend, in step with the division above: -3 * 2 + -1 =
  // -7.
  EXPECT_EQ((BigInteger(-7) % BigInteger(2)).ToString(), "-1");
  EXPECT_THROW(BigInteger(1) / BigInteger(0), Platform::InvalidOperationException);
}

TEST(BigIntegerCompare, OrdersBySignAndMagnitude) {
  // Strictly ascending, so comparing two indexes gives the expected answer for their values. The
  // first entry ties with the last for the largest magnitude yet sorts lowest, and the last two
  // differ by one but have 20 and 21 digits.
  const BigInteger ordered[] = {BigInteger::Parse("-100000000000000000000"), BigInteger(-1), BigInteger(0), BigInteger(1),
                                BigInteger::Parse("99999999999999999999"), BigInteger::Pow10(20)};
  for (std::size_t i = 0; i < std::size(ordered); ++i) {
    for (std::size_t j = 0; j < std::size(ordered); ++j) {
      EXPECT_EQ(ordered[i] < ordered[j], i < j) << i << " " << j;
      EXPECT_EQ(ordered[i] == ordered[j], i == j) << i << " " << j;
    }
  }
}

TEST(BigIntegerPow10, GivesPowersAndRejectsNegativeExponents) {
  EXPECT_EQ(BigInteger::Pow10(0), BigInteger(1));
  EXPECT_EQ(BigInteger::Pow10(3), BigInteger(1000));
  EXPECT_EQ(BigInteger::Pow10(100).ToString(), "1" + std::string(100, '0'));
  EXPECT_THROW(BigInteger::Pow10(-1), Platform::ArgumentOutOfRangeException);
}

TEST(BigIntegerConvert, ToInt64OnlyWhenItFits) {
  long long out = 0;
  EXPECT_TRUE(BigInteger::Parse("-9223372036854775808").TryToInt64(out));
  EXPECT_EQ(out, std::numeric_limits<long long>::min());
  // The same digits as above without the minus sign are one past the largest long long.
  EXPECT_FALSE(BigInteger::Parse("9223372036854775808").TryToInt64(out));
}

TEST(Exceptions, CarryTheirMessageAndStandardBase) {
  const Platform::InvalidOperationException invalid("Maximum level reached");
  // Binding to the standard base shows that code catching std::logic_error also gets this
  // exception.
  const std::logic_error& asLogic = invalid;
  EXPECT_STREQ(asLogic.what(), "Maximum level reached");
  const Platform::ArgumentOutOfRangeException range("r");
  const std::out_of_range& asRange = range;
  EXPECT_STREQ(asRange.what(), "r");
  const Platform::FormatException format("f");
  const std::invalid_argument& asInvalid = format;
  EXPECT_STREQ(asInvalid.what(), "f");
  EXPECT_STREQ(Platform::NullReferenceException().what(), "Object reference not set to an instance of an object.");
  EXPECT_STREQ(Platform::NotImplementedException().what(), "The method or operation is not implemented.");
}

}  // namespace

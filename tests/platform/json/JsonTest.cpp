/*
 * Checks the JSON writer and reader against each other and against fixed texts. The writer builds
 * text from a series of calls and the reader turns text into a JsonValue tree with typed access;
 * numbers must survive the trip exactly, and bad input or a wrong kind must raise an exception
 * rather than give a guessed value. Several tests write first and parse the result, so a fault on
 * either side can show in them.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"

using Platform::BigInteger;
using Platform::JsonReader;
using Platform::JsonValue;
using Platform::JsonWriter;

namespace {

// Uses a fresh writer for each number, so the text holds that one value with no separators around
// it.
std::string FloatText(float value) {
  JsonWriter writer;
  writer.Float(value);
  return writer.Take();
}

TEST(JsonWriter, WritesCompactJsonInCallOrder) {
  JsonWriter writer;
  // The caller gives no commas or colons; the writer places them from the nesting. Members stay in
  // call order, z before a, and are not sorted.
  writer.BeginObject();
  writer.Key("z");
  writer.Int(-3);
  writer.Key("a");
  writer.BeginArray();
  writer.Bool(true);
  writer.Null();
  writer.BeginObject();
  writer.EndObject();
  writer.BeginArray();
  writer.EndArray();
  writer.String("s");
  writer.EndArray();
  writer.Key("m");
  // Thirty digits exceed any built-in integer, yet the number is written in full and without
  // quotes.
  writer.Integer(BigInteger::Parse("-123456789012345678901234567890"));
  writer.EndObject();
  EXPECT_EQ(writer.Text(), R"({"z":-3,"a":[true,null,{},[],"s"],"m":-123456789012345678901234567890})");
}

TEST(JsonWriter, FloatsAreShortestWithPointZeroOnWholeNumbers) {
  // Shortest means the fewest digits that still read back as the same float: 0.1f gives 0.1, not
  // 0.100000001. The added .0 keeps a whole float recognisable as a float.
  const std::pair<float, const char*> cases[] = {
      {4.0f, "4.0"}, {3.5f, "3.5"}, {0.1f, "0.1"}, {0.0f, "0.0"}, {-2.0f, "-2.0"},
      {1.17549435e-38f, "1.1754944e-38"}, {16777216.0f, "16777216.0"},
      // Whole numbers in plain form even where the exponent form is shorter.
      {100000.0f, "100000.0"}, {-3e6f, "-3000000.0"}, {1e20f, "100000002004087734272.0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
  // JSON has no form for infinity or NaN, so writing one throws instead of producing text no
  // reader accepts.
  EXPECT_THROW(FloatText(std::numeric_limits<float>::infinity()), Platform::InvalidOperationException);
  EXPECT_THROW(FloatText(std::numeric_limits<float>::quiet_NaN()), Platform::InvalidOperationException);
}

TEST(JsonWriter, EveryFloatReadsBackToTheSameValue) {
  // A spread of magnitudes and fractions; each must come back bit for bit.
  for (float value = 1e-6f; value < 1e9f; value *= 1.37f) {
    // The last variant covers whole numbers: zero while value is below 0.5, later up to nearly
    // 1e12, where the plain form gets long.
    for (float v : {value, -value, value + 0.1f, std::round(value) * 1000.0f}) {
      const JsonValue read = JsonReader::Parse(FloatText(v));
      EXPECT_EQ(read.AsFloat(), v) << FloatText(v);
    }
  }
}

TEST(JsonWriter, EscapesStringsAndRepairsBrokenUtf8) {
  JsonWriter writer;
  writer.String("q\"b\\n\n\t\x01\x1f é \xff end");
  // A valid é passes through unescaped, control characters become escapes, and the lone byte 0xFF
  // becomes the replacement character. A broken string therefore reads back repaired, not byte for
  // byte.
  EXPECT_EQ(writer.Text(), "\"q\\\"b\\\\n\\n\\t\\u0001\\u001f \xc3\xa9 \\ufffd end\"");
  // Whatever was written is valid JSON and reads back.
  EXPECT_EQ(JsonReader::Parse(writer.Text()).AsString(), "q\"b\\n\n\t\x01\x1f \xc3\xa9 \xef\xbf\xbd end");
}

TEST(JsonReader, KeepsIntegersOfAnyLengthExact) {
  // The values sit at the edges of 64 bits: 2^64 − 1, then 2^64, and −2^63. Eighty nines fit no
  // built-in type, so a reader going through double or a 64-bit integer would lose digits.
  const std::string big = "-" + std::string(80, '9');
  const JsonValue read = JsonReader::Parse("[0,18446744073709551615,18446744073709551616," + big + ",-9223372036854775808]");
  ASSERT_EQ(read.Size(), 5u);
  EXPECT_EQ(read.Items()[0].AsBigInteger(), BigInteger(0));
  EXPECT_EQ(read.Items()[1].AsBigInteger().ToString(), "18446744073709551615");
  EXPECT_EQ(read.Items()[2].AsBigInteger().ToString(), "18446744073709551616");
  EXPECT_EQ(read.Items()[3].AsBigInteger().ToString(), big);
  EXPECT_EQ(read.Items()[4].AsBigInteger().ToString(), "-9223372036854775808");
}

TEST(JsonReader, FindsMembersByNameInAnyOrderAndSkipsUnknownOnes) {
  const JsonValue read = JsonReader::Parse(R"( { "extra" : {"deep":[1,2,{"x":null}]}, "b" : 2 , "a":"one" } )");
  EXPECT_EQ(read.Member("a").AsString(), "one");
  EXPECT_EQ(read.Member("b").AsInt(), 2);
  // Find answers null for a missing name, while Member throws and names it. Use Find for optional
  // members.
  EXPECT_EQ(read.Find("missing"), nullptr);
  try {
    read.Member("missing");
    // Reached only when nothing was thrown; without it a silent return would pass.
    FAIL();
  } catch (const Platform::FormatException& error) {
    EXPECT_STREQ(error.what(), "Missing member \"missing\"");
  }
}

TEST(JsonReader, TypedAccessRefusesTheWrongKind) {
  const JsonValue read = JsonReader::Parse(R"({"s":"1","f":1.5,"e":1e2,"i":3000000000,"b":true})");
  // Nothing is converted: the string "1" is no number, and 1e2 is refused as an integer although
  // its value is whole. The same 1e2 does read as a float.
  EXPECT_THROW(read.Member("s").AsInt(), Platform::FormatException);
  EXPECT_THROW(read.Member("f").AsBigInteger(), Platform::FormatException);
  EXPECT_THROW(read.Member("e").AsInt(), Platform::FormatException);
  EXPECT_THROW(read.Member("i").AsInt(), Platform::FormatException);  // beyond int
  EXPECT_THROW(read.Member("b").AsFloat(), Platform::FormatException);
  EXPECT_EQ(read.Member("e").AsFloat(), 100.0f);
  EXPECT_THROW(JsonReader::Parse("1e39").AsFloat(), Platform::FormatException);  // beyond float
}

TEST(JsonReader, MalformedTextIsAFormatError) {
  // Covers early ends, trailing commas, a missing colon, a second value or text after the first, a
  // cut-off word, a leading zero, an unknown escape and invalid UTF-8. The writer repairs such
  // bytes, but the reader rejects them.
  const char* cases[] = {"", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "[1] [2]", "nul", "01", "\"\\x\"", "{\"a\":1}x", "\"\xff\""};
  for (const char* text : cases) EXPECT_THROW(JsonReader::Parse(text), Platform::FormatException) << text;
}

TEST(JsonReader, DeepNestingIsRefusedNotRecursedInto) {
  // The brackets are balanced, so depth is the sole reason to refuse. Recursing this far could
  // exhaust the stack and crash instead of throwing.
  const int deep = 100000;
  EXPECT_THROW(JsonReader::Parse(std::string(deep, '[') + std::string(deep, ']')), Platform::FormatException);
  // The limit is inclusive: nesting of exactly MaxDepth still parses.
  const int allowed = JsonReader::MaxDepth;
  EXPECT_NO_THROW(JsonReader::Parse(std::string(allowed, '[') + std::string(allowed, ']')));
}

}  // namespace

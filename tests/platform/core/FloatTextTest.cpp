#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using Platform::AppendShortest;
using Platform::AppendWhole;
using Platform::ParseFloat;
using Platform::ShortestText;

namespace {

template <class Number>
std::string WholeText(Number value) {
  std::string text;
  AppendWhole(text, value);
  return text;
}

template <class Number>
bool SameBits(Number a, Number b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FloatText, ShortestPicksThePlainOrExponentFormWhicheverIsShorter) {
  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"}, {0.001, "0.001"}, {0.0001, "1e-04"}, {1e-05, "1e-05"}, {123456789012.5, "123456789012.5"},
      {1e16, "1e+16"}, {1.5e16, "1.5e+16"}, {3e10, "3e+10"}, {30000, "30000"}, {123456, "123456"},
      {1e300, "1e+300"}, {5e-324, "5e-324"}, {-0.0, "-0"}, {0.0, "0"}, {-2.5, "-2.5"},
      {1e15 + 0.5, "1000000000000000.5"}, {134217728.0, "134217728"}, {9007199254740993.0, "9007199254740992"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(ShortestText(value), text);
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"}, {1e30f, "1e+30"}, {1e-45f, "1e-45"}, {16777216.0f, "16777216"}, {1e10f, "1e+10"}, {134217728.0f, "134217728"},
      {3.4028235e38f, "3.4028235e+38"}, {1.17549435e-38f, "1.1754944e-38"}, {-0.75f, "-0.75"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(ShortestText(value), text);
}

TEST(FloatText, WholeNumbersAreWrittenWithTheirExactDigits) {
  EXPECT_EQ(WholeText(100000.0f), "100000");
  EXPECT_EQ(WholeText(-0.0f), "-0");
  EXPECT_EQ(WholeText(1e30f), "1000000015047466219876688855040");
  EXPECT_EQ(WholeText(1e20), "100000000000000000000");
  EXPECT_EQ(WholeText(9007199254740993.0), "9007199254740992");  // the nearest double
}

TEST(FloatText, ParseTakesOneWholeDecimalNumberWithinRange) {
  struct Case {
    const char* text;
    bool read;
    float value;
  };
  const Case cases[] = {
      {"12.5", true, 12.5f}, {"-0", true, -0.0f}, {"3e+10", true, 3e10f}, {"1E-3", true, 0.001f},
      {"1.", true, 1.0f}, {".5", true, 0.5f}, {"00012", true, 12.0f}, {"1e-45", true, 1e-45f},
      {"0e99999", true, 0.0f}, {"0.000", true, 0.0f},
      {"", false, 0}, {"-", false, 0}, {"+1", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"1e", false, 0},
      {"1e+", false, 0}, {"0x10", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1_", false, 0},
      {"1e39", false, 0}, {"3.5e38", false, 0}, {"1e-50", false, 0}, {"0.7e-45", false, 0},
  };
  for (const Case& c : cases) {
    float value = 42.0f;
    EXPECT_EQ(ParseFloat(c.text, value), c.read) << '"' << c.text << '"';
    if (c.read) {
      EXPECT_TRUE(SameBits(value, c.value)) << c.text << " read as " << value;
    } else {
      EXPECT_EQ(value, 42.0f) << "a refused text leaves the value alone: " << c.text;
    }
  }
  double value = 0;
  EXPECT_TRUE(ParseFloat("1e300", value));
  EXPECT_EQ(value, 1e300);
  EXPECT_FALSE(ParseFloat("1e400", value));
}

// Values of every kind the game writes and some it never should: edge values, whole numbers, plain
// fractions, tiny and huge magnitudes, and bit patterns drawn from a fixed seed. `whole` holds the whole
// numbers among them that are written as such: every edge value, and the random ones below 2^64 (the
// exact digits of the huge ones cost microseconds each; the powers of two cover their whole range).
// The table is made only of exact operations on the generator's raw output, so it is the same table on
// every platform.
constexpr std::uint64_t kTableDigest = 8088560632015766019ull;

template <class Number>
struct Sample {
  std::vector<Number> all, whole;
};

template <class Number, class Bits>
Sample<Number> MakeSample(std::size_t randomCount) {
  using Limits = std::numeric_limits<Number>;
  Sample<Number> sample;
  auto& values = sample.all;
  values = {0, -0.0, 1, -1, 0.1, 0.5, 2.5, 100000, 1e7, Limits::min(), Limits::denorm_min(),
            Limits::max(), Limits::lowest(), Limits::epsilon(), -Limits::denorm_min()};
  for (Number p = 1; std::isfinite(p); p *= 2) values.insert(values.end(), {p, -p, std::nextafter(p, Number(0))});
  for (Number p = 1; p > 0; p /= 2) values.insert(values.end(), {p, std::nextafter(p, Number(1))});
  for (int e = Limits::min_exponent10 - 10; e <= Limits::max_exponent10; ++e) {
    Number p = 0;
    if (!ParseFloat("1e" + std::to_string(e), p)) continue;  // below the smallest number of the type
    values.insert(values.end(), {p, std::nextafter(p, Number(0)), std::nextafter(p, Limits::infinity())});
  }
  for (int i = -5000; i <= 5000; ++i) values.insert(values.end(), {Number(i), Number(i) / 100, Number(i) / 7});
  for (Number v : values)
    if (std::trunc(v) == v) sample.whole.push_back(v);

  std::mt19937_64 generator(20261225);
  // A fraction of [0, 1000) from the top 53 bits of a draw.
  const auto fraction = [](std::uint64_t draw) { return static_cast<double>(draw >> 11) * 0x1p-53 * 1000.0; };
  for (std::size_t i = 0; i < randomCount; ++i) {
    Bits bits = static_cast<Bits>(generator());
    Number value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
    if (std::trunc(value) == value && std::fabs(value) < 0x1p64) sample.whole.push_back(value);
    values.push_back(static_cast<Number>(fraction(generator())));
    const Number integer = static_cast<Number>(static_cast<std::int64_t>(generator()) >> (generator() % 64));
    values.push_back(integer);
    sample.whole.push_back(integer);
  }
  return sample;
}

const Sample<float>& Floats() {
  static const Sample<float> sample = MakeSample<float, std::uint32_t>(100000);
  return sample;
}

const Sample<double>& Doubles() {
  static const Sample<double> sample = MakeSample<double, std::uint64_t>(100000);
  return sample;
}

template <class Number>
void ExpectEveryValueReadsBack(const Sample<Number>& sample) {
  int faults = 0;
  std::string text;
  const auto check = [&](Number value) {
    Number read = 0;
    if (!ParseFloat(text, read) || !SameBits(read, value)) {
      if (++faults <= 10) ADD_FAILURE() << text << " does not read back";
    }
  };
  for (Number value : sample.all) {
    text.clear();
    AppendShortest(text, value);
    check(value);
  }
  for (Number value : sample.whole) {
    text.clear();
    AppendWhole(text, value);
    check(value);
  }
  EXPECT_EQ(faults, 0);
}

// FNV-1a over every text the table writes, each ended by a new line.
template <class Number>
void Digest(const Sample<Number>& sample, std::uint64_t& hash) {
  std::string text;
  const auto add = [&] {
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    hash = (hash ^ static_cast<unsigned char>('\n')) * 0x100000001b3ull;
  };
  for (Number value : sample.all) {
    text.clear();
    AppendShortest(text, value);
    add();
  }
  for (Number value : sample.whole) {
    text.clear();
    AppendWhole(text, value);
    add();
  }
}

TEST(FloatText, TheTableWritesTheSameTextsOnEveryPlatform) {
  // The digest of the texts the standard library's to_chars writes for the table (the test below
  // compares every one of them where that library has floating-point to_chars): a platform without
  // it writes the same bytes when it comes to the same digest.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  Digest(Floats(), hash);
  Digest(Doubles(), hash);
  EXPECT_EQ(hash, kTableDigest);
}

TEST(FloatText, EveryFloatAndDoubleReadsBackBitForBit) {
  ExpectEveryValueReadsBack(Floats());
  ExpectEveryValueReadsBack(Doubles());
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has floating-point to_chars and from_chars, the records written before
// must come out byte for byte the same, and every text must read as the standard library reads it.
template <class Number>
void ExpectSameAsTheStandardLibrary(const Sample<Number>& sample) {
  int faults = 0;
  std::string text;
  char expected[400];
  const auto compare = [&](const char* end) {
    if (text != std::string_view(expected, static_cast<std::size_t>(end - expected))) {
      if (++faults <= 10) ADD_FAILURE() << text << " where the standard library writes " << std::string_view(expected, static_cast<std::size_t>(end - expected));
    }
  };
  for (Number value : sample.all) {
    text.clear();
    AppendShortest(text, value);
    compare(std::to_chars(expected, expected + sizeof expected, value).ptr);
    Number ours = 0, theirs = 0;
    const bool read = ParseFloat(text, ours);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), theirs);
    if (!read || result.ec != std::errc() || !SameBits(ours, theirs)) {
      if (++faults <= 10) ADD_FAILURE() << text << " reads differently";
    }
  }
  for (Number value : sample.whole) {
    text.clear();
    AppendWhole(text, value);
    compare(std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed).ptr);
  }
  EXPECT_EQ(faults, 0);
}

TEST(FloatText, WritesAndReadsExactlyAsTheStandardLibrary) {
  const Sample<float>& floats = Floats();
  const Sample<double>& doubles = Doubles();
  ExpectSameAsTheStandardLibrary(floats);
  ExpectSameAsTheStandardLibrary(doubles);
  // The table is as large as it says: a shrunken one would pass too easily.
  EXPECT_GT(floats.all.size() + doubles.all.size(), 600000u);
  EXPECT_GT(floats.whole.size() + doubles.whole.size(), 200000u);
}

TEST(FloatText, RefusesWhatTheStandardLibraryRefuses) {
  // Texts at the edges of the grammar and the range; the standard library's verdict is the reference.
  const char* texts[] = {"", "-", "+1", " 1", "1 ", "1e", "1e+", "1.", ".5", ".", "-.5", "0x1p3", "inf", "-inf",
                         "nan", "infinity", "1e39", "-1e39", "3.4028235e38", "3.4028236e38", "3.402824e38",
                         "1e-45", "7e-46", "0.7e-45", "1e-50", "1e-400", "0e-400", "1e400", "1.4e-45",
                         "0.000000000000000000000000000000000000000000001401298464324817", "00000.5e1",
                         "123456789012345678901234567890", "1e+0000000000000000000000000001"};
  for (const char* text : texts) {
    float ours = 0, theirs = 0;
    const std::size_t length = std::strlen(text);
    const auto result = std::from_chars(text, text + length, theirs);
    const bool standard = result.ec == std::errc() && result.ptr == text + length && std::isfinite(theirs);
    EXPECT_EQ(ParseFloat(text, ours), standard) << '"' << text << '"';
    if (standard) {
      EXPECT_TRUE(SameBits(ours, theirs)) << text;
    }
  }
}
#endif

}  // namespace

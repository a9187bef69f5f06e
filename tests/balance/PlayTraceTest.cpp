// Reading a run's trace back: samples and purchases in file order, and a bad line named by its number.
#include <gtest/gtest.h>

#include <stdexcept>

#include "balance/TraceText.h"

namespace {

using namespace BalanceTest;

// Line() already ends in a newline, so the extra one here leaves an empty line after the first
// sample, which the reader has to pass over without losing what follows.
TEST(PlayTrace, ReadsSamplesAndPurchasesWithExactAmounts) {
  SampleLine first{.t = 0.0, .coins = "30", .cheapest = "10", .served = 0, .angry = 0, .zones = 3, .total = 15};
  // Thirty digits fit no 64-bit integer and would be rounded in a double, so the amount stays
  // exact only when it is read as text. The empty cheapest is written as null.
  SampleLine second{.t = 5.0, .coins = "123456789012345678901234567890", .cheapest = "", .served = 4, .angry = 1,
                    .zones = 15, .total = 15, .waited = 2.5};
  const auto trace = Read(Line(first) + "\n" + Purchase(2.5, "r1-zone-chair-e1") + Line(second));
  ASSERT_EQ(trace.samples.size(), 2u);
  ASSERT_EQ(trace.purchases.size(), 1u);
  EXPECT_EQ(trace.samples[0].coins, Platform::BigInteger(30));
  ASSERT_TRUE(trace.samples[0].cheapest.has_value());
  EXPECT_EQ(*trace.samples[0].cheapest, Platform::BigInteger(10));
  EXPECT_EQ(trace.samples[0].zones, 3);
  EXPECT_EQ(trace.samples[1].coins.ToString(), "123456789012345678901234567890");
  EXPECT_FALSE(trace.samples[1].cheapest.has_value()) << "null: nothing left to buy";
  EXPECT_EQ(trace.samples[1].served, 4);
  EXPECT_EQ(trace.samples[1].angry, 1);
  EXPECT_DOUBLE_EQ(trace.samples[1].waited, 2.5);
  EXPECT_DOUBLE_EQ(trace.purchases[0].seconds, 2.5);
  EXPECT_EQ(trace.purchases[0].zone, "r1-zone-chair-e1");
  // Purchase() was given no level, so this is its default.
  EXPECT_EQ(trace.purchases[0].level, Level1);
}

TEST(PlayTrace, ABadLineIsNamedByItsNumber) {
  const std::string good = Line(SampleLine{});
  struct Case {
    const char* what;
    std::string line;
  };
  // After the first two, each case spoils one field of an otherwise valid line. Types count as
  // well as values: coins 12 without quotes is refused just as "1.5k" is, and 2 zones of 1 is
  // refused though each number is fine alone.
  const Case cases[] = {
      {"not JSON", "{\"t\":1,"},
      {"not an object", "[1,2]"},
      {"no time", R"({"level":"a","coins":"1","cheapest":null,"served":0,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"negative time", R"({"t":-1,"level":"a","coins":"1","cheapest":null,"served":0,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"coins not digits", R"({"t":1,"level":"a","coins":"1.5k","cheapest":null,"served":0,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"coins a number", R"({"t":1,"level":"a","coins":12,"cheapest":null,"served":0,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"no cheapest", R"({"t":1,"level":"a","coins":"1","served":0,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"fractional count", R"({"t":1,"level":"a","coins":"1","cheapest":null,"served":0.5,"angry":0,"zones":0,"zones_total":1,"waited":0})"},
      {"more zones than the level", R"({"t":1,"level":"a","coins":"1","cheapest":null,"served":0,"angry":0,"zones":2,"zones_total":1,"waited":0})"},
      {"no wait", R"({"t":1,"level":"a","coins":"1","cheapest":null,"served":0,"angry":0,"zones":0,"zones_total":1})"},
      {"purchase without level", R"({"t":1,"zone":"z"})"},
  };
  for (const Case& c : cases) {
    try {
      Read(good + good + c.line + "\n");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("trace line 3"), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace

/*
 * Checks the random source through its shared state: InitState sets the seed, and value and Range
 * then draw from it. Each test seeds first, so its draws are repeatable.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Random;

namespace {

TEST(Random, SameSeedGivesTheSameSequence) {
  Random::InitState(1234);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::value());
  Random::InitState(1234);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::value(), first[static_cast<std::size_t>(i)]);
}

TEST(Random, IntegerRangeExcludesTheUpperEndAndCoversTheRest) {
  Random::InitState(7);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    const int v = Random::Range(2, 5);
    // Must hold before v - 2 is used as an index into the three counters.
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    ++counts[v - 2];
  }
  // An even spread gives about 1000 per value.
  for (int count : counts) EXPECT_GT(count, 800);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(Random, FloatsStayWithinBothEnds) {
  Random::InitState(99);
  float low = 1, high = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    const float r = Random::Range(-0.3f, 0.7f);
    ASSERT_GE(r, -0.3f);
    ASSERT_LE(r, 0.7f);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace

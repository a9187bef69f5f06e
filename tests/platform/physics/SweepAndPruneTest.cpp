// The broad phase must find exactly the pairs that comparing every box with every other finds: touching
// boxes, boxes apart on one axis only, boxes that take no part or have no number for a bound, a floor
// box under everything, and scenes spread along each axis in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/SweepAndPrune.h"

using Platform::Vector3;
using Platform::Detail::SweepAndPrune;
using Box = SweepAndPrune::Box;
using Pairs = std::vector<SweepAndPrune::IndexPair>;

namespace {

Box MakeBox(Vector3 min, Vector3 max, bool seeks = true, bool live = true) { return Box{min, max, live, seeks}; }

// Every pair of every box with every other, written out on its own.
Pairs BruteForce(const std::vector<Box>& boxes) {
  Pairs pairs;
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    for (std::uint32_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      if (!a.live || !b.live || !(a.seeks || b.seeks)) continue;
      bool overlap = true;
      for (int axis = 0; axis < 3; ++axis) overlap = overlap && a.min[axis] <= b.max[axis] && b.min[axis] <= a.max[axis];
      if (overlap) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

Pairs Sorted(Pairs pairs) {
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

TEST(SweepAndPrune, SmallCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::vector<Box> boxes;
    Pairs expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"faces touching count", {MakeBox({0, 0, 0}, {1, 1, 1}), MakeBox({1, 0, 0}, {2, 1, 1}, false)}, {{0, 1}}},
      {"corners touching count", {MakeBox({0, 0, 0}, {1, 1, 1}, false), MakeBox({1, 1, 1}, {2, 2, 2})}, {{0, 1}}},
      {"apart on the last axis only",
       {MakeBox({0, 0, 0}, {1, 1, 1}), MakeBox({0.5f, 0.5f, 1.001f}, {2, 2, 2})},
       {}},
      {"neither seeks", {MakeBox({0, 0, 0}, {1, 1, 1}, false), MakeBox({0, 0, 0}, {1, 1, 1}, false)}, {}},
      {"one not live", {MakeBox({0, 0, 0}, {1, 1, 1}), MakeBox({0, 0, 0}, {1, 1, 1}, true, false)}, {}},
      {"a bound that is no number", {MakeBox({0, 0, 0}, {1, 1, 1}), MakeBox({0, 0, 0}, {nan, 1, 1})}, {}},
      {"a box reaching to infinity", {MakeBox({-inf, 0, 0}, {inf, 1, 1}, false), MakeBox({5, 0, 0}, {6, 1, 1})}, {{0, 1}}},
      {"one box inside another", {MakeBox({-5, -5, -5}, {5, 5, 5}, false), MakeBox({0, 0, 0}, {1, 1, 1})}, {{0, 1}}},
      {"a floor under a row: each seeker pairs with it, the row's ends with their neighbours",
       {MakeBox({-10, -1, -10}, {10, 0, 10}, false), MakeBox({-3, 0, 0}, {-1, 1, 1}), MakeBox({-1, 0, 0}, {1, 1, 1}, false),
        MakeBox({2, 0, 0}, {3, 1, 1})},
       {{0, 1}, {0, 3}, {1, 2}}},
      {"the same start on the sweep axis",
       {MakeBox({0, 0, 0}, {0, 0, 0}), MakeBox({0, 0, 0}, {2, 1, 1}), MakeBox({0, 5, 5}, {1, 6, 6})},
       {{0, 1}}},
  };
  SweepAndPrune sweep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BruteForce(c.boxes), Sorted(c.expected));  // the table itself is right
    EXPECT_EQ(Sorted(sweep.Pairs(c.boxes)), Sorted(c.expected));
  }
}

// Random scenes, stretched along x, y or z in turn and reusing one sweep, agree with the brute force.
// Coordinates on a coarse grid make exact touches common.
TEST(SweepAndPrune, AgreesWithComparingEveryPair) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  SweepAndPrune sweep;
  long found = 0;
  for (int scene = 0; scene < 300; ++scene) {
    const int count = static_cast<int>(unit(random) * 250.0f);
    Vector3 stretch(4.0f);
    stretch[scene % 3] = 60.0f;
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
      Vector3 min;
      Vector3 size;
      for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::round(unit(random) * stretch[axis] * 4.0f) / 4.0f;
        size[axis] = std::round(unit(random) * 8.0f) / 4.0f;  // zero-sized boxes too
      }
      if (unit(random) < 0.02f) size = Vector3(100.0f);  // now and then a floor under everything
      boxes.push_back(MakeBox(min, min + size, unit(random) < 0.3f, unit(random) < 0.95f));
    }
    const Pairs expected = BruteForce(boxes);
    ASSERT_EQ(Sorted(sweep.Pairs(boxes)), expected) << "scene " << scene << " of " << count << " boxes";
    found += static_cast<long>(expected.size());
  }
  EXPECT_GT(found, 10000);  // the scenes were crowded enough to mean something
}

// The same boxes frame after frame, as a floor's colliders are: most drift a little, a few jump far or
// switch on and off, so the order kept from the frame before is sometimes badly wrong.
TEST(SweepAndPrune, AgreesFrameAfterFrameAsBoxesMove) {
  std::mt19937 random(99);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Box> boxes;
  for (int i = 0; i < 300; ++i) {
    const Vector3 min(unit(random) * 80.0f, unit(random) * 3.0f, unit(random) * 3.0f);
    boxes.push_back(MakeBox(min, min + Vector3(0.5f + unit(random)), unit(random) < 0.3f));
  }
  SweepAndPrune sweep;
  long found = 0;
  for (int frame = 0; frame < 200; ++frame) {
    for (Box& box : boxes) {
      Vector3 step = (Vector3(unit(random), unit(random), unit(random)) - 0.5f) * 0.4f;
      if (unit(random) < 0.01f) step.x += (unit(random) - 0.5f) * 80.0f;  // a jump across the floor
      box.min += step;
      box.max += step;
      if (unit(random) < 0.01f) box.live = !box.live;
      if (unit(random) < 0.01f) box.seeks = !box.seeks;
    }
    const Pairs expected = BruteForce(boxes);
    ASSERT_EQ(Sorted(sweep.Pairs(boxes)), expected) << "frame " << frame;
    found += static_cast<long>(expected.size());
  }
  EXPECT_GT(found, 5000);
}

}  // namespace

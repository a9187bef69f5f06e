#pragma once
// SweepAndPrune: the broad phase of the trigger pass. The world bounds of the colliders are sorted
// along the axis where the colliders spread most, and each box is compared only with the boxes that
// start before it ends on that axis, so a long floor of chairs and dishes costs about as much per
// collider as a small one. The engine's own; PhysicsWorld uses it.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace Platform::Detail {

class SweepAndPrune {
public:
  struct Box {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    bool live = false;   // takes part at all
    bool seeks = false;  // wants its overlaps (a trigger volume)
  };
  using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

  // Every pair of live boxes, smaller index first, whose bounds overlap on all three axes (touching
  // counts) and of which at least one seeks; in no particular order. The answer is exactly that of
  // comparing every box with every other. The list is reused by the next call.
  const std::vector<IndexPair>& Pairs(const std::vector<Box>& boxes);

private:
  struct Start {
    float at;
    std::uint32_t index;
  };

  static int SweepAxis(const std::vector<Box>& boxes);
  void SortStarts(const std::vector<Box>& boxes, int axis);
  void Sweep(const std::vector<Box>& boxes, int axis);
  void Consider(const std::vector<Box>& boxes, std::size_t p, std::size_t q);

  std::vector<Start> _starts;         // the live boxes by where they start on the sweep axis
  std::vector<std::size_t> _seekers;  // the places in _starts of the boxes that seek
  std::vector<std::uint32_t> _order;  // every box, in last frame's order of starts
  std::vector<std::uint32_t> _left;   // the boxes that took no part this time
  int _orderAxis = 0;
  std::vector<IndexPair> _pairs;
};

// True when the two boxes overlap on all three axes; touching counts.
bool BoundsOverlap(const SweepAndPrune::Box& a, const SweepAndPrune::Box& b);

}  // namespace Platform::Detail

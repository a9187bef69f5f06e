#include "platform/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace Platform::Detail {

bool BoundsOverlap(const SweepAndPrune::Box& a, const SweepAndPrune::Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

int SweepAndPrune::SweepAxis(const std::vector<Box>& boxes) {
  // The axis along which the centres spread most (largest variance) separates the most boxes.
  Vector3 sum(0.0f);
  Vector3 squares(0.0f);
  float counted = 0.0f;
  for (const Box& box : boxes) {
    if (!box.live) continue;
    const Vector3 centre = (box.min + box.max) * 0.5f;
    if (!std::isfinite(centre.x + centre.y + centre.z)) continue;
    sum += centre;
    squares += centre * centre;
    counted += 1.0f;
  }
  if (counted == 0.0f) return 0;
  const Vector3 mean = sum / counted;
  const Vector3 spread = squares / counted - mean * mean;
  if (spread.x >= spread.y && spread.x >= spread.z) return 0;
  return spread.y >= spread.z ? 1 : 2;
}

void SweepAndPrune::SortStarts(const std::vector<Box>& boxes, int axis) {
  // Colliders move little from one frame to the next: last frame's order, with this frame's starts,
  // is nearly sorted and an insertion sort puts it right in about one pass. When colliders came or
  // went (the slots were renumbered) the order starts afresh and is sorted in full.
  const bool fresh = _order.size() != boxes.size() || axis != _orderAxis;
  if (fresh) {
    _order.resize(boxes.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    _orderAxis = axis;
  }
  _starts.clear();
  _left.clear();
  for (const std::uint32_t i : _order) {
    const Box& box = boxes[i];
    // A bound that is not a number overlaps nothing (every comparison with it is false).
    if (box.live && !std::isnan(box.min[axis]) && !std::isnan(box.max[axis])) {
      _starts.push_back({box.min[axis], i});
    } else {
      _left.push_back(i);
    }
  }
  const auto earlier = [](const Start& a, const Start& b) { return a.at < b.at; };
  if (fresh) {
    std::sort(_starts.begin(), _starts.end(), earlier);
  } else {
    for (std::size_t k = 1; k < _starts.size(); ++k) {
      const Start moving = _starts[k];
      std::size_t at = k;
      for (; at > 0 && earlier(moving, _starts[at - 1]); --at) _starts[at] = _starts[at - 1];
      _starts[at] = moving;
    }
  }
  // The order kept for the next frame: the sorted boxes, then those that took no part.
  for (std::size_t k = 0; k < _starts.size(); ++k) _order[k] = _starts[k].index;
  std::copy(_left.begin(), _left.end(), _order.begin() + static_cast<std::ptrdiff_t>(_starts.size()));
}

void SweepAndPrune::Consider(const std::vector<Box>& boxes, std::size_t p, std::size_t q) {
  const std::uint32_t i = _starts[p].index;
  const std::uint32_t j = _starts[q].index;
  if (BoundsOverlap(boxes[i], boxes[j])) _pairs.emplace_back(std::min(i, j), std::max(i, j));
}

void SweepAndPrune::Sweep(const std::vector<Box>& boxes, int axis) {
  // A box overlaps a later-starting one on the axis exactly when that one starts before it ends; the
  // starts are sorted, so the first one that starts after its end closes the search. A box that seeks
  // looks at every box after it; one that does not looks only at the seekers after it, so two boxes
  // that do not seek are never compared and no pair is met twice.
  _seekers.clear();
  for (std::size_t p = 0; p < _starts.size(); ++p) {
    if (boxes[_starts[p].index].seeks) _seekers.push_back(p);
  }
  std::size_t nextSeeker = 0;  // the first seeker after p
  for (std::size_t p = 0; p < _starts.size(); ++p) {
    while (nextSeeker < _seekers.size() && _seekers[nextSeeker] <= p) ++nextSeeker;
    const Box& a = boxes[_starts[p].index];
    const float end = a.max[axis];
    if (a.seeks) {
      for (std::size_t q = p + 1; q < _starts.size() && _starts[q].at <= end; ++q) Consider(boxes, p, q);
    } else {
      for (std::size_t k = nextSeeker; k < _seekers.size() && _starts[_seekers[k]].at <= end; ++k) {
        Consider(boxes, p, _seekers[k]);
      }
    }
  }
}

const std::vector<SweepAndPrune::IndexPair>& SweepAndPrune::Pairs(const std::vector<Box>& boxes) {
  _pairs.clear();
  const int axis = SweepAxis(boxes);
  SortStarts(boxes, axis);
  Sweep(boxes, axis);
  return _pairs;
}

}  // namespace Platform::Detail

#pragma once
// Times frames one at a time and counts the heap allocations of the steady ones: frames in which a
// watched counter (dishes cooked, say) did not move. The program must include "support/CountingNew.h".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/scene/Engine.h"
#include "support/CountingNew.h"

class FrameSampler {
public:
  FrameSampler() { _micros.reserve(1 << 16); }

  // Steps one frame of `seconds`; the frame is steady when `happenings` is the same afterwards.
  void Step(float seconds, const int& happenings) {
    const int before = happenings;
    const long allocationsBefore = CountingNew::Total();
    const auto start = std::chrono::steady_clock::now();
    Platform::Engine::Step(seconds);
    const auto end = std::chrono::steady_clock::now();
    const long allocations = CountingNew::Total() - allocationsBefore;
    if (_micros.size() < _micros.capacity()) {
      _micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (happenings == before) {
      ++_steadyFrames;
      _steadyAllocations += allocations;
      _allocatingSteadyFrames += allocations > 0;
    }
  }

  // median_us, steady_frames, steady_allocations and allocating_steady_frames as counters.
  void Publish(benchmark::State& state) {
    std::sort(_micros.begin(), _micros.end());
    state.counters["median_us"] = _micros.empty() ? 0.0 : _micros[_micros.size() / 2];
    state.counters["steady_frames"] = static_cast<double>(_steadyFrames);
    state.counters["steady_allocations"] = static_cast<double>(_steadyAllocations);
    state.counters["allocating_steady_frames"] = static_cast<double>(_allocatingSteadyFrames);
  }

private:
  std::vector<double> _micros;
  long _steadyFrames = 0;
  long _steadyAllocations = 0;
  long _allocatingSteadyFrames = 0;
};

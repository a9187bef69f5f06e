#pragma once
// A keyframed float function, the shape designers draw for progress-driven values.
// Between two keys the value is the cubic Hermite spline of their values and tangents; before the
// first key and after the last the curve holds the end values; a curve without keys reads 0.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Pool.h"
#include "platform/math/Keyframe.h"

namespace Platform {

class AnimationCurve {
public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // A flat curve with the value over the span.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Inserts a key keeping the keys ordered by time; a key at the time of an existing one replaces it.
  // Returns the index of the key.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  void Clear() { _keys.clear(); }

  // The keys come from the pools (platform/core/Pool.h): components copy their designer curves, and
  // such components come with every guest.
  using Keys = std::vector<Keyframe, Detail::PoolAllocator<Keyframe>>;
  const Keys& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }
  const Keyframe& operator[](int index) const { return _keys[static_cast<std::size_t>(index)]; }

private:
  void SortKeys();

  Keys _keys;  // ordered by time, no two at the same time
};

}  // namespace Platform

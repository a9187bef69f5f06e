#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

// Cubic Hermite between two keys; the tangents are slopes per unit of time, so they scale by the span.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (!(span > 0.0f)) return a.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(keys.begin(), keys.end()) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SortKeys() {
  // Stable, so that of keys given twice for one time the later one wins, as with AddKey.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Of each run of equal times the last key stays, in place.
  std::size_t write = 0;
  for (std::size_t read = 0; read < _keys.size(); ++read) {
    if (write > 0 && _keys[write - 1].time == _keys[read].time)
      _keys[write - 1] = _keys[read];
    else
      _keys[write++] = _keys[read];
  }
  _keys.resize(write);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (std::isnan(time)) return _keys.front().value;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // First key strictly after `time`; the one before it starts the span.
  auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  return Hermite(a, b, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == key.time) {
    *at = key;
    return static_cast<int>(at - _keys.begin());
  }
  at = _keys.insert(at, key);
  return static_cast<int>(at - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
  _keys.erase(_keys.begin() + index);
}

}  // namespace Platform

/*
 * Builds a smooth closed curve through the anchors and answers queries by distance along it. Build
 * derives two control points per segment, then samples the curve into _samplePoints and the
 * running _sampleDistances. A distance query wraps the distance, finds the span between two
 * samples that holds it, turns that into a segment and t, and evaluates the cubic there. A
 * closest-point query starts from the nearest chord between samples instead. The queries only read
 * the tables of the last Build, and distances are as exact as the sampling is fine.
 */
#include "platform/math/ClosedBezierCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

Vector3 Cubic(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1, float t) {
  const float u = 1.0f - t;
  return (u * u * u) * p0 + (3.0f * u * u * t) * c0 + (3.0f * u * t * t) * c1 + (t * t * t) * p1;
}

Vector3 CubicDerivative(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1, float t) {
  const float u = 1.0f - t;
  return (3.0f * u * u) * (c0 - p0) + (6.0f * u * t) * (c1 - c0) + (3.0f * t * t) * (p1 - c1);
}

}  // namespace

ClosedBezierCurve::ClosedBezierCurve(const std::vector<Vector3>& anchors, int samplesPerSegment) {
  Build(anchors, samplesPerSegment);
}

void ClosedBezierCurve::Build(const std::vector<Vector3>& anchors, int samplesPerSegment) {
  _samplesPerSegment = std::max(1, samplesPerSegment);
  // A caller may pass the curve's own anchors, and assigning a vector from its own range is not
  // allowed.
  if (&anchors != &_anchors) _anchors.assign(anchors.begin(), anchors.end());
  const int n = static_cast<int>(_anchors.size());
  const int segments = SegmentCount();

  _controls.resize(static_cast<std::size_t>(2 * segments));
  for (int i = 0; i < segments; ++i) {
    // The indices wrap around, so the last segment runs back to the first anchor. With two
    // anchors, prev and b are the same point and the tangents become zero.
    const Vector3& prev = _anchors[static_cast<std::size_t>((i - 1 + n) % n)];
    const Vector3& a = _anchors[static_cast<std::size_t>(i)];
    const Vector3& b = _anchors[static_cast<std::size_t>((i + 1) % n)];
    const Vector3& next = _anchors[static_cast<std::size_t>((i + 2) % n)];
    // Half the step between the neighbours of an anchor (Catmull-Rom). The segment that starts at
    // b computes the same tangent there, so neighbouring segments join smoothly. Dividing by 3
    // turns a tangent into a Bézier handle: neighbours 6 apart give a tangent of 3 and a handle of
    // 1.
    const Vector3 tangentA = 0.5f * (b - prev);
    const Vector3 tangentB = 0.5f * (next - a);
    _controls[static_cast<std::size_t>(2 * i)] = a + tangentA / 3.0f;
    _controls[static_cast<std::size_t>(2 * i + 1)] = b - tangentB / 3.0f;
  }

  const int samples = segments * _samplesPerSegment;
  _samplePoints.resize(static_cast<std::size_t>(samples + 1));
  _sampleDistances.resize(static_cast<std::size_t>(samples + 1));
  _length = 0.0f;
  if (samples == 0) {
    _samplePoints[0] = n > 0 ? _anchors[0] : Vector3(0.0f);
    _sampleDistances[0] = 0.0f;
    return;
  }
  // Accumulate in double so that long paths with many samples keep their precision.
  double length = 0.0;
  _samplePoints[0] = _anchors[0];
  _sampleDistances[0] = 0.0f;
  for (int s = 1; s <= samples; ++s) {
    int segment = 0;
    float t = 0.0f;
    // Sample s is the end of span s - 1. With 8 samples per segment, sample 8 becomes segment 0 at
    // t = 1 rather than segment 1 at t = 0, so the segment index never runs past the last one.
    SpanToSegment(s - 1, 1.0f, segment, t);
    const Vector3 point = s == samples ? _anchors[0] : EvaluateSegment(segment, t);
    length += static_cast<double>(glm::length(point - _samplePoints[static_cast<std::size_t>(s - 1)]));
    _samplePoints[static_cast<std::size_t>(s)] = point;
    _sampleDistances[static_cast<std::size_t>(s)] = static_cast<float>(length);
  }
  _length = static_cast<float>(length);
}

void ClosedBezierCurve::GetSegment(int segment, Vector3& p0, Vector3& c0, Vector3& c1, Vector3& p1) const {
  const int n = static_cast<int>(_anchors.size());
  p0 = _anchors[static_cast<std::size_t>(segment)];
  c0 = _controls[static_cast<std::size_t>(2 * segment)];
  c1 = _controls[static_cast<std::size_t>(2 * segment + 1)];
  p1 = _anchors[static_cast<std::size_t>((segment + 1) % n)];
}

Vector3 ClosedBezierCurve::EvaluateSegment(int segment, float t) const {
  if (SegmentCount() == 0) return _anchors.empty() ? Vector3(0.0f) : _anchors[0];
  Vector3 p0, c0, c1, p1;
  GetSegment(segment, p0, c0, c1, p1);
  return Cubic(p0, c0, c1, p1, t);
}

Vector3 ClosedBezierCurve::DerivativeOnSegment(int segment, float t) const {
  if (SegmentCount() == 0) return Vector3(0.0f);
  Vector3 p0, c0, c1, p1;
  GetSegment(segment, p0, c0, c1, p1);
  return CubicDerivative(p0, c0, c1, p1, t);
}

// Brings a distance into [0, _length): with length 10, 23 becomes 3 and -3 becomes 7. A path
// without length, or a distance that is NaN or infinite, gives 0.
float ClosedBezierCurve::WrapDistance(float distance) const {
  if (!(_length > 0.0f) || !std::isfinite(distance)) return 0.0f;
  if (distance >= 0.0f && distance < _length) return distance;  // what fmod gives, without the call
  float wrapped = std::fmod(distance, _length);
  if (wrapped < 0.0f) wrapped += _length;
  // fmod of a value just below zero can round back up to the length itself.
  if (wrapped >= _length) wrapped = 0.0f;
  return wrapped;
}

// With 8 samples per segment, span 10 at fraction 0.5 is segment 1 at t = (2 + 0.5) / 8 = 0.3125.
void ClosedBezierCurve::SpanToSegment(int span, float fraction, int& segment, float& t) const {
  segment = span / _samplesPerSegment;
  t = (static_cast<float>(span % _samplesPerSegment) + fraction) / static_cast<float>(_samplesPerSegment);
}

int ClosedBezierCurve::SpanOf(float d) const {
  // Last sample whose distance is <= d; the span from it to the next one holds d.
  auto after = std::upper_bound(_sampleDistances.begin(), _sampleDistances.end(), d);
  // With sample distances 0, 2, 5, 9, a d of 5 gives span 2. A d of 9 gives 3, which has no end
  // sample, and is clamped to 2. The clamp needs at least two samples.
  const int span = static_cast<int>(after - _sampleDistances.begin()) - 1;
  const int lastSpan = static_cast<int>(_sampleDistances.size()) - 2;
  return std::clamp(span, 0, lastSpan);
}

// Finds the same span as SpanOf but starts from that of an earlier query, which suits small
// forward steps. A hint out of range or already beyond d, as after wrapping past the start, falls
// back to the full search.
int ClosedBezierCurve::SpanOfFrom(float d, int hint) const {
  const int samples = static_cast<int>(_sampleDistances.size());
  if (hint < 0 || hint >= samples || _sampleDistances[static_cast<std::size_t>(hint)] > d) return SpanOf(d);
  // Samples are in increasing order: walk to the last one at or before d, as the full search finds;
  // a distance far ahead of the hint takes the full search.
  constexpr int kMaxSteps = 8;
  int span = hint;
  for (int step = 0; span + 1 < samples && _sampleDistances[static_cast<std::size_t>(span + 1)] <= d; ++step) {
    if (step == kMaxSteps) return SpanOf(d);
    ++span;
  }
  return std::min(span, samples - 2);
}

void ClosedBezierCurve::LocateInSpan(float d, int span, int& segment, float& t) const {
  const float start = _sampleDistances[static_cast<std::size_t>(span)];
  const float end = _sampleDistances[static_cast<std::size_t>(span + 1)];
  // Linear within the span: from 2 to 5, a d of 3.5 gives 0.5. A span of zero length gives 0 and
  // avoids a division by zero.
  const float fraction = end > start ? std::clamp((d - start) / (end - start), 0.0f, 1.0f) : 0.0f;
  SpanToSegment(span, fraction, segment, t);
}

void ClosedBezierCurve::Locate(float distance, int& segment, float& t) const {
  const float d = WrapDistance(distance);
  LocateInSpan(d, SpanOf(d), segment, t);
}

Vector3 ClosedBezierCurve::PointAtDistance(float distance) const {
  if (!(_length > 0.0f)) return _anchors.empty() ? Vector3(0.0f) : _anchors[0];
  int segment = 0;
  float t = 0.0f;
  Locate(distance, segment, t);
  return EvaluateSegment(segment, t);
}

Vector3 ClosedBezierCurve::DirectionAtDistance(float distance) const {
  if (!(_length > 0.0f)) return Vector3(0.0f, 0.0f, 1.0f);
  int segment = 0;
  float t = 0.0f;
  Locate(distance, segment, t);
  return DirectionAt(distance, segment, t);
}

void ClosedBezierCurve::SampleAtDistance(float distance, Vector3& point, Vector3& direction) const {
  if (!(_length > 0.0f)) {
    point = _anchors.empty() ? Vector3(0.0f) : _anchors[0];
    direction = Vector3(0.0f, 0.0f, 1.0f);
    return;
  }
  int segment = 0;
  float t = 0.0f;
  Locate(distance, segment, t);
  point = EvaluateSegment(segment, t);
  direction = DirectionAt(distance, segment, t);
}

// span is read as a hint and written back as the span found, so a caller that keeps it between
// calls can avoid the full search. It is left untouched when the curve has no length.
void ClosedBezierCurve::SampleAtDistance(float distance, int& span, Vector3& point, Vector3& direction) const {
  if (!(_length > 0.0f)) {
    SampleAtDistance(distance, point, direction);
    return;
  }
  const float d = WrapDistance(distance);
  span = SpanOfFrom(d, span);
  int segment = 0;
  float t = 0.0f;
  LocateInSpan(d, span, segment, t);
  // The segment's four points read once for the point and the derivative.
  Vector3 p0, c0, c1, p1;
  GetSegment(segment, p0, c0, c1, p1);
  point = Cubic(p0, c0, c1, p1, t);
  direction = DirectionFrom(distance, CubicDerivative(p0, c0, c1, p1, t));
}

Vector3 ClosedBezierCurve::DirectionAt(float distance, int segment, float t) const {
  return DirectionFrom(distance, DerivativeOnSegment(segment, t));
}

Vector3 ClosedBezierCurve::DirectionFrom(float distance, const Vector3& derivative) const {
  const Vector3 fallback(0.0f, 0.0f, 1.0f);
  if (glm::dot(derivative, derivative) > 1e-12f) return glm::normalize(derivative);
  // A cusp where the derivative vanishes (repeated anchors): use the chord of the nearest samples.
  const float d = WrapDistance(distance);
  // Looks a thousandth of the length to each side. PointAtDistance wraps, so the point behind may
  // start from a negative distance.
  const Vector3 ahead = PointAtDistance(d + 1e-3f * _length);
  const Vector3 behind = PointAtDistance(d - 1e-3f * _length);
  const Vector3 chord = ahead - behind;
  if (glm::dot(chord, chord) > 1e-12f) return glm::normalize(chord);
  return fallback;
}

// Projects the position onto each chord between samples and keeps the nearest by squared distance.
// For ab = (4, 0, 0) and position - a = (1, 3, 0), f is 4 / 16 = 0.25 and the squared distance 9.
// The strict comparison keeps the first of equally near spans.
void ClosedBezierCurve::NearestSample(const Vector3& position, int& span, float& fraction) const {
  float best = std::numeric_limits<float>::max();
  span = 0;
  fraction = 0.0f;
  const int spans = static_cast<int>(_samplePoints.size()) - 1;
  for (int i = 0; i < spans; ++i) {
    const Vector3& a = _samplePoints[static_cast<std::size_t>(i)];
    const Vector3 ab = _samplePoints[static_cast<std::size_t>(i + 1)] - a;
    const float lengthSq = glm::dot(ab, ab);
    const float f = lengthSq > 0.0f ? std::clamp(glm::dot(position - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    const Vector3 offset = a + f * ab - position;
    const float distanceSq = glm::dot(offset, offset);
    if (distanceSq < best) {
      best = distanceSq;
      span = i;
      fraction = f;
    }
  }
}

Vector3 ClosedBezierCurve::ClosestPoint(const Vector3& position) const {
  if (SegmentCount() == 0) return _anchors.empty() ? Vector3(0.0f) : _anchors[0];
  int span = 0;
  float fraction = 0.0f;
  NearestSample(position, span, fraction);
  int segment = 0;
  float t = 0.0f;
  SpanToSegment(span, fraction, segment, t);
  // Evaluates the cubic and not the chord, so the result lies on the curve, close to the nearest
  // point.
  return EvaluateSegment(segment, t);
}

float ClosedBezierCurve::ClosestDistance(const Vector3& position) const {
  if (!(_length > 0.0f)) return 0.0f;
  int span = 0;
  float fraction = 0.0f;
  NearestSample(position, span, fraction);
  const float start = _sampleDistances[static_cast<std::size_t>(span)];
  const float end = _sampleDistances[static_cast<std::size_t>(span + 1)];
  // A hit at the very end of the last span equals _length and wraps to 0.
  return WrapDistance(start + fraction * (end - start));
}

}  // namespace Platform

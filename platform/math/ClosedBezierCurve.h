#pragma once
// A closed chain of cubic Bézier segments through a list of anchor points, with an arc-length table
// so that points can be found by distance along the path.
//
// Control points are placed automatically: the tangent at an anchor is half the vector from the
// previous anchor to the next one (Catmull-Rom), so the path passes through every anchor with a
// continuous direction. Segment i runs from anchor i to anchor i + 1, the last one back to anchor 0.
//
// Building allocates; rebuilding with the same number of anchors reuses the tables, and every query
// is allocation-free.
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

class ClosedBezierCurve {
public:
  static constexpr int kDefaultSamplesPerSegment = 64;

  ClosedBezierCurve() = default;
  explicit ClosedBezierCurve(const std::vector<Vector3>& anchors, int samplesPerSegment = kDefaultSamplesPerSegment);

  // Replaces the anchors and rebuilds the control points and the arc-length table.
  void Build(const std::vector<Vector3>& anchors, int samplesPerSegment = kDefaultSamplesPerSegment);

  int SegmentCount() const { return _anchors.size() < 2 ? 0 : static_cast<int>(_anchors.size()); }
  const std::vector<Vector3>& anchors() const { return _anchors; }
  // The four points of segment i: anchor i, its two controls, anchor i + 1.
  void GetSegment(int segment, Vector3& p0, Vector3& c0, Vector3& c1, Vector3& p1) const;

  // Point and first derivative on a segment at t in [0, 1].
  Vector3 EvaluateSegment(int segment, float t) const;
  Vector3 DerivativeOnSegment(int segment, float t) const;

  float Length() const { return _length; }

  // Distance along the path wraps: any finite distance, negative ones included, maps into [0, Length).
  float WrapDistance(float distance) const;
  Vector3 PointAtDistance(float distance) const;
  // Unit direction of travel at a distance; (0, 0, 1) for a path without extent.
  Vector3 DirectionAtDistance(float distance) const;
  // Both of the above for one distance, locating it on the path once.
  void SampleAtDistance(float distance, Vector3& point, Vector3& direction) const;
  // The same, for a walker that moves a little each time: `span` is where the last answer was found
  // and is updated. The search steps forward from there and falls back to the full search when the
  // distance lies behind it (after a wrap), so any hint gives the answer of the call above.
  void SampleAtDistance(float distance, int& span, Vector3& point, Vector3& direction) const;

  // The point of the path nearest to `position`, and its distance along the path.
  Vector3 ClosestPoint(const Vector3& position) const;
  float ClosestDistance(const Vector3& position) const;

private:
  // Segment index and parameter of a distance along the path.
  void Locate(float distance, int& segment, float& t) const;
  // The span holding the wrapped distance d: the last sample at or before it, kept off the end sample.
  int SpanOf(float d) const;
  int SpanOfFrom(float d, int hint) const;
  void LocateInSpan(float d, int span, int& segment, float& t) const;
  // Index of the sample span nearest to `position`, and the fraction along it.
  void NearestSample(const Vector3& position, int& span, float& fraction) const;
  void SpanToSegment(int span, float fraction, int& segment, float& t) const;
  // The direction from the derivative at a located place, or the chord around it at a cusp.
  Vector3 DirectionAt(float distance, int segment, float t) const;
  // The same from the derivative there, already worked out.
  Vector3 DirectionFrom(float distance, const Vector3& derivative) const;

  std::vector<Vector3> _anchors;
  std::vector<Vector3> _controls;         // two per segment: after anchor i, before anchor i + 1
  std::vector<Vector3> _samplePoints;     // segments * samples + 1 points, the last equal to the first
  std::vector<float> _sampleDistances;    // distance along the path of each sample point
  int _samplesPerSegment = kDefaultSamplesPerSegment;
  float _length = 0.0f;
};

}  // namespace Platform

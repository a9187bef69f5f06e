/*
 * Builds a value source in one of four modes and evaluates it. Each factory fills just the fields
 * its mode reads, and the rest keep their defaults.
 */
#include "presenter/RangeCurve.h"

#include <algorithm>
#include <utility>

namespace VelmoraPresenter {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

RangeCurve RangeCurve::FromConstant(float value) {
  RangeCurve curve;
  curve.mode = Mode::Constant;
  curve.upperConstant = value;
  return curve;
}

RangeCurve RangeCurve::FromCurve(Platform::AnimationCurve upper, float multiplier) {
  RangeCurve curve;
  curve.mode = Mode::Curve;
  curve.upperCurve = std::move(upper);
  curve.multiplier = multiplier;
  return curve;
}

RangeCurve RangeCurve::FromCurves(Platform::AnimationCurve lower, Platform::AnimationCurve upper, float multiplier) {
  RangeCurve curve;
  curve.mode = Mode::TwoCurves;
  curve.lowerCurve = std::move(lower);
  curve.upperCurve = std::move(upper);
  curve.multiplier = multiplier;
  return curve;
}

RangeCurve RangeCurve::FromConstants(float lower, float upper) {
  RangeCurve curve;
  curve.mode = Mode::TwoConstants;
  curve.lowerConstant = lower;
  curve.upperConstant = upper;
  return curve;
}

float RangeCurve::Evaluate(float time, float blend) const {
  // A blend of 1.5 counts as 1 and gives the upper end, so results never leave the span between
  // the two ends.
  const float t = std::clamp(blend, 0.0f, 1.0f);
  switch (mode) {
    case Mode::Constant: return upperConstant;
    case Mode::Curve: return upperCurve.Evaluate(time) * multiplier;
    // The multiplier scales the blended result: curves at 2 and 6 with blend 0.25 and multiplier
    // 10 give 3 * 10 = 30.
    case Mode::TwoCurves: return Lerp(lowerCurve.Evaluate(time), upperCurve.Evaluate(time), t) * multiplier;
    // Constants ignore both time and multiplier.
    case Mode::TwoConstants: return Lerp(lowerConstant, upperConstant, t);
  }
  // Reached only if mode holds a value outside the enum.
  return 0.0f;
}

}  // namespace VelmoraPresenter

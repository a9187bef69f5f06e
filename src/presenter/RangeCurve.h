#pragma once
// A designer value that depends on the level's progress and on a blend in 0..1: a constant, one curve,
// a blend between two curves, or a blend between two constants.
#include "platform/math/AnimationCurve.h"

namespace VelmoraPresenter {

class RangeCurve {
public:
  enum class Mode { Constant, Curve, TwoCurves, TwoConstants };

  RangeCurve() = default;
  static RangeCurve FromConstant(float value);
  static RangeCurve FromCurve(Platform::AnimationCurve curve, float multiplier = 1.0f);
  static RangeCurve FromCurves(Platform::AnimationCurve lower, Platform::AnimationCurve upper, float multiplier = 1.0f);
  static RangeCurve FromConstants(float lower, float upper);

  // Without a blend: the upper curve or the upper constant.
  float Evaluate(float time) const { return Evaluate(time, 1.0f); }
  // The blend is clamped to 0..1.
  float Evaluate(float time, float blend) const;

  Mode mode = Mode::TwoCurves;
  float multiplier = 1.0f;
  Platform::AnimationCurve lowerCurve;
  Platform::AnimationCurve upperCurve;
  float lowerConstant = 0.0f;
  float upperConstant = 0.0f;
};

}  // namespace VelmoraPresenter

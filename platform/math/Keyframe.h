#pragma once
// One key of a keyframed curve: the value at a time, with the slopes (value per second of curve time)
// on its left and right. An infinite tangent makes the curve hold the earlier key's value (a step).

namespace Platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float inSlope, float outSlope) : time(t), value(v), inTangent(inSlope), outTangent(outSlope) {}
};

}  // namespace Platform

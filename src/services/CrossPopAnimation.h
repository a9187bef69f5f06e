#pragma once
// CrossPopAnimation: the default cross's animation. The cross pops up (grows past its size and settles),
// holds, fades out, and then calls CrossAnimation::Destroy(). Runs on game time from when the cross
// is created.
#include "platform/scene/Component.h"
#include "platform/scene/Coroutine.h"

namespace VelmoraPresenter {

class CrossPopAnimation : public Platform::Component {
public:
  static constexpr float PopSeconds = 0.2f;
  static constexpr float HoldSeconds = 0.3f;
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float Duration = PopSeconds + HoldSeconds + FadeSeconds;

  // Scale and alpha of the cross `t` seconds into the animation.
  static float ScaleAt(float t);
  static float AlphaAt(float t);

protected:
  void OnEnable() override;

private:
  Platform::Coroutine Play();
  void Apply(float t);

  float _baseAlpha = 1.0f;
};

}  // namespace VelmoraPresenter

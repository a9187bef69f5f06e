#pragma once
// Easing curves of tweens: each maps the share of the duration that has passed (0..1) to the share
// of the way covered. Every curve starts at 0 and ends at 1; the Back and Elastic ones overshoot.

namespace Platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// The eased share for a time share t; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

}  // namespace Platform

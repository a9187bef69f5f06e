/*
 * Plays the cross from pop to removal. OnEnable notes the image's own alpha and starts the Play
 * coroutine, which adds up frame time and passes it to Apply; Apply turns that time into scale and
 * alpha through two pure functions.
 */
#include "services/CrossPopAnimation.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "services/CrossAnimation.h"

namespace VelmoraPresenter {

using namespace Platform;

// Dividing by PopSeconds gives the progress u: at 0.05 s u is 0.25 and the scale 0.9, at 0.15 s u
// is 0.75 and the scale 1.1.
float CrossPopAnimation::ScaleAt(float t) {
  if (t >= PopSeconds) return 1.0f;
  const float u = std::max(t, 0.0f) / PopSeconds;
  // From 0.6 up to 1.2 in the first half of the pop, back to 1 in the second.
  return u < 0.5f ? 0.6f + 1.2f * u : 1.2f - 0.4f * (u - 0.5f);
}

// Full until 0.5 s, then linear: 0.5 at 0.625 s and 0 from 0.75 s on.
float CrossPopAnimation::AlphaAt(float t) {
  const float fadeStart = PopSeconds + HoldSeconds;
  if (t <= fadeStart) return 1.0f;
  return std::clamp(1.0f - (t - fadeStart) / FadeSeconds, 0.0f, 1.0f);
}

void CrossPopAnimation::OnEnable() {
  if (const Image* image = GetComponent<Image>()) _baseAlpha = image->color().a;
  StartCoroutine(Play());
}

void CrossPopAnimation::Apply(float t) {
  const float scale = ScaleAt(t);
  transform().SetLocalScale(Vector3(scale, scale, 1.0f));
  if (Image* image = GetComponent<Image>()) {
    Color c = image->color();
    c.a = _baseAlpha * AlphaAt(t);
    image->SetColor(c);
  }
}

Coroutine CrossPopAnimation::Play() {
  float t = 0.0f;
  // Applied before the first wait, so the cross starts at scale 0.6 and not at its template size.
  Apply(t);
  while (t < Duration) {
    co_await NextFrame{};
    t += Time::deltaTime();
    // A long frame can overshoot Duration; the cap makes the last step land exactly on the end.
    Apply(std::min(t, Duration));
  }
  if (CrossAnimation* cross = GetComponent<CrossAnimation>()) cross->Destroy();
}

}  // namespace VelmoraPresenter

/*
 * Shows and hides a bubble through its canvas and plays a warning on its background. The warning
 * runs two effects side by side: the colour goes to red and back in 0.2 + 0.2 seconds, as long as
 * the 0.4 second punch of the scale.
 */
#include "view/RequiredChairView.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace VelmoraView {

RequiredChairView::RequiredChairView(Platform::Canvas* canvas, Platform::Image* background, Platform::Image* icon)
    : _canvas(canvas), _background(background), _icon(icon) {}

void RequiredChairView::Awake() { Hide(); }

void RequiredChairView::Render(const std::string& icon) {
  if (_canvas) _canvas->SetEnabled(true);
  if (_icon) _icon->SetSprite(icon);
}

void RequiredChairView::Hide() {
  if (_canvas) _canvas->SetEnabled(false);
}

void RequiredChairView::ShowWarning() {
  Platform::Image* background = _background.Get();
  if (!background) return;
  Platform::Tween::Complete(*background, false);
  // The callback runs later, when the image may be gone, so it holds a reference and checks it
  // again.
  Platform::Tween::Color(*background, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), 0.2f).OnComplete([ref = Platform::Ref<Platform::Image>(background)] {
    if (Platform::Image* image = ref.Get()) Platform::Tween::Color(*image, Platform::Color(1.0f), 0.2f);
  });
  Platform::Transform& shape = background->transform();
  // A running punch is finished first, so that a repeated warning does not start from a
  // half-changed scale.
  Platform::Tween::Complete(shape, false);
  Platform::Tween::PunchScale(shape, Platform::Vector3(0.25f), 0.4f, 10, 1.0f);
}

}  // namespace VelmoraView

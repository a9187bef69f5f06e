/*
 * Picks one of two badge layouts from the camera's right axis; Awake must have saved the built
 * layout before Arrange can restore it.
 */
#include "view/SignArrangement.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace VelmoraView {

void SignArrangement::Awake() {
  if (!_badge) return;
  _anchor = _badge->anchorMin();
  _pivot = _badge->pivot();
  _position = _badge->anchoredPosition();
}

void SignArrangement::LateUpdate() {
  const Platform::Camera* camera = Platform::Camera::main();
  if (!camera || !_badge) return;
  const Platform::Vector3 across = camera->transform().right();
  // A right axis of (0, 0, 1) gives 1 > 0, so beside; a tie keeps the built layout.
  const bool beside = std::fabs(across.z) > std::fabs(across.x);
  // Until _arranged is set, _beside holds no answer to compare with.
  if (!_arranged || beside != _beside) Arrange(beside);
}

void SignArrangement::Arrange(bool beside) {
  _arranged = true;
  _beside = beside;
  if (beside) {
    _badge->SetAnchors(Platform::Vector2(0.0f, 0.5f), Platform::Vector2(0.0f, 0.5f));
    _badge->SetPivot(Platform::Vector2(1.0f, 0.5f));
    // Puts the badge's right edge _overlap units inside the plate's left edge.
    _badge->SetAnchoredPosition(Platform::Vector2(_overlap, 0.0f));
  } else {
    _badge->SetAnchors(_anchor, _anchor);
    _badge->SetPivot(_pivot);
    _badge->SetAnchoredPosition(_position);
  }
}

}  // namespace VelmoraView

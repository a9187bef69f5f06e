/*
 * Reacts only to colliders whose own object carries a RotationTriggerMarker, and turns that
 * marker's transform in local space.
 */
#include "view/GuestRotationTrigger.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "view/RotationTriggerMarker.h"

namespace VelmoraView {

void GuestRotationTrigger::OnTriggerEnter(Platform::Collider& other) {
  RotationTriggerMarker* marker = other.gameObject().GetComponent<RotationTriggerMarker>();
  if (!marker) return;
  Platform::Transform& node = marker->transform();
  // Earlier tweens on the node are completed first, so they do not compete with the new turn for
  // its rotation.
  Platform::Tween::Complete(node, false);
  Platform::Tween::LocalRotate(node, _targetEulerRotation, 1.0f);
}

}  // namespace VelmoraView

#pragma once
// ScreenTargets: where on the screen a player would touch to hit something, found the way a player
// would check it: through the main camera, and by looking at what a touch there would hit first
// (the interface in front, other objects along the ray).
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/UIHit.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace VelmoraApp {

class ScreenTargets {
public:
  // True for an object a touch meant for the target must not also hit.
  using Conflict = std::function<bool(const Platform::GameObject& hit)>;

  // Whatever a touch would act on: a waiting guest, a chair, a chef, the host, a zone still for sale.
  static bool ActsOnTouch(const Platform::GameObject& object);

  // A screen point (pixels, origin bottom left) whose touch ray hits one of the target object's own
  // colliders, hits no conflicting object, and does not land on the interface. None when the object
  // has no collider of its own, or no tried point is clear.
  std::optional<Platform::Vector2> WorldPoint(const Platform::GameObject& target, const Conflict& conflict);
  // The middle of a button that is shown, interactable and in front at that point.
  std::optional<Platform::Vector2> ButtonPoint(const Platform::Button& button);
  // A screen point of a world position, when it is in front of the camera and on the screen.
  static std::optional<Platform::Vector2> Project(Platform::Vector3 world);

private:
  bool Clear(Platform::Vector2 point, const Platform::GameObject& target, const Conflict& conflict);

  std::vector<Platform::UIHit> _uiHits;    // reused
  std::vector<Platform::Collider*> _colliders;  // reused
  std::vector<Platform::Vector3> _points;  // reused
};

}  // namespace VelmoraApp

#pragma once
// ScreenRaycaster: the one door of world taps. On the frame the first finger touches the screen it
// shoots a ray from the main camera through the touch point and hands every collider along it to
// Raycasted, unless the touch landed on the interface (an element on the layer "UI" under the pointer).
// Moving, resting and lifting fingers, and a second finger while the first is down, are ignored.
// When the ray meets no answering tap target (TapTarget), the answering target whose picture on the
// screen lies nearest the touch point within a finger's reach is handed on after the ray's hits.
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIHit.h"

namespace VelmoraPresenter {

class TapTarget;

class ScreenRaycaster : public Platform::Component {
public:
  static constexpr const char* InterfaceLayer = "UI";

  // Every collider hit, in the order the physics query returns them (not sorted); may be empty.
  // The vector is the raycaster's own and is reused by the next tap: copy what you keep.
  Platform::Sink<const std::vector<Platform::RaycastHit>&> Raycasted() { return _raycasted; }

  // How far beside a target's picture a tap still reaches it, in screen pixels.
  static constexpr float FingerReach = 16.0f;

  // The tap test at a screen point (pixels, z ignored).
  void Raycast(Platform::Vector3 screenPosition);

  // How far a screen point lies from a collider's picture through the camera (the rectangle its
  // bounds cover on the screen); 0 inside it, a huge number when it is behind the camera.
  static float ScreenDistance(const Platform::Camera& camera, const Platform::Collider& collider, Platform::Vector2 point);

  // What a listener looks for in a tap's hits: the first one, in the vector's order, whose object
  // carries a T; nullptr when none does.
  template <class T>
  static T* FirstHitCarrying(const std::vector<Platform::RaycastHit>& hits) {
    for (const Platform::RaycastHit& hit : hits) {
      if (!hit.collider) continue;
      if (T* found = hit.collider->gameObject().template GetComponent<T>()) return found;
    }
    return nullptr;
  }

protected:
  void Awake() override;
  void Update() override;

private:
  Platform::Camera* Camera();
  // Adds the answering tap target nearest the point within reach, when no hit is one.
  void AddWithinReach(const Platform::Camera& camera, Platform::Vector2 point);

  Platform::Ref<Platform::Camera> _mainCamera;
  std::vector<Platform::UIHit> _interfaceHits;
  std::vector<Platform::RaycastHit> _hits;
  std::vector<TapTarget*> _targets;
  bool _missingCameraReported = false;
  Platform::Event<const std::vector<Platform::RaycastHit>&> _raycasted;
};

}  // namespace VelmoraPresenter

/*
 * Turns the start of a first touch into a list of collider hits for the listeners. Update passes
 * the touch point to Raycast, which stops if the interface is under the pointer or no camera
 * exists, and otherwise copies the physics hits into _hits. AddWithinReach may then append one
 * more hit, chosen by ScreenDistance, before the event is raised, so listeners see the finished
 * list.
 */
#include "services/ScreenRaycaster.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "services/TapTarget.h"

namespace VelmoraPresenter {

using namespace Platform;

void ScreenRaycaster::Awake() {
  _mainCamera = Camera::main();
  _interfaceHits.reserve(16);
  _hits.reserve(16);
}

void ScreenRaycaster::Update() {
  if (Input::touchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Began) return;
  Raycast(Vector3(touch.position, 0.0f));
}

Camera* ScreenRaycaster::Camera() {
  // The camera taken at creation; a scene that makes its camera later (or replaces it) is served by
  // the main camera of the moment instead of a dead reference.
  if (!_mainCamera.IsLive()) _mainCamera = Camera::main();
  return _mainCamera.Get();
}

void ScreenRaycaster::Raycast(Vector3 screenPosition) {
  const Vector3 pointer = Input::mousePosition();
  EventSystem::RaycastAll(Vector2(pointer.x, pointer.y), _interfaceHits);
  for (const UIHit& hit : _interfaceHits) {
    if (hit.layer == InterfaceLayer) return;
  }

  Platform::Camera* camera = Camera();
  if (!camera) {
    // One log line per spell without a camera: the flag is cleared by the next tap that finds one.
    if (!_missingCameraReported) Log::Error("ScreenRaycaster: no main camera, taps are ignored");
    _missingCameraReported = true;
    return;
  }
  _missingCameraReported = false;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // Our own copy: a listener may run ray queries of its own, which reuse the physics result.
  const std::vector<RaycastHit>& found = Physics::RaycastAll(ray);
  _hits.assign(found.begin(), found.end());
  AddWithinReach(*camera, Vector2(screenPosition.x, screenPosition.y));
  _raycasted.Invoke(_hits);
}

float ScreenRaycaster::ScreenDistance(const Platform::Camera& camera, const Collider& collider, Vector2 point) {
  Vector3 min, max;
  collider.GetWorldBounds(min, max);
  Vector2 low(1e30f), high(-1e30f);
  // The bits of i pick max or min for x, y and z, which visits the eight corners of the box: i = 5
  // gives (max.x, min.y, max.z).
  for (int i = 0; i < 8; ++i) {
    const Vector3 p = camera.WorldToScreenPoint(Vector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z));
    // One corner level with or behind the camera rules out the whole collider, as its projection
    // would spoil the rectangle. The value is far beyond FingerReach, so such a target is not
    // chosen.
    if (p.z <= 0.0f) return 1e30f;
    low = glm::min(low, Vector2(p.x, p.y));
    high = glm::max(high, Vector2(p.x, p.y));
  }
  // Per axis, how far the point lies outside the rectangle. With x from 100 to 200 and y from 50
  // to 80, the point (210, 60) gives (10, 0), a distance of 10.
  const Vector2 outside = glm::max(glm::max(low - point, point - high), Vector2(0.0f));
  return glm::length(outside);
}

void ScreenRaycaster::AddWithinReach(const Platform::Camera& camera, Vector2 point) {
  for (const RaycastHit& hit : _hits) {
    const TapTarget* target = hit.collider ? hit.collider->gameObject().GetComponent<TapTarget>() : nullptr;
    if (target && target->Answers()) return;
  }
  Platform::FindObjectsOfType(_targets);
  Collider* nearest = nullptr;
  // Starting at the limit and comparing with <= lets a target exactly 16 pixels away count.
  float nearestDistance = FingerReach;
  for (const TapTarget* target : _targets) {
    Collider* collider = target->GetComponent<Collider>();
    if (!collider || !collider->isActiveAndEnabled() || !target->Answers()) continue;
    const float distance = ScreenDistance(camera, *collider, point);
    if (distance <= nearestDistance) {
      // Two at the same distance fight for the tap: neither gets it.
      nearest = distance == nearestDistance && nearest ? nullptr : collider;
      nearestDistance = distance;
    }
  }
  if (!nearest) return;
  RaycastHit hit;
  hit.collider = nearest;
  // No ray met this collider, so its object's position serves as the hit point and the distance is
  // measured from the camera to it.
  hit.point = nearest->transform().position();
  hit.distance = glm::length(hit.point - camera.transform().position());
  _hits.push_back(hit);
}

}  // namespace VelmoraPresenter

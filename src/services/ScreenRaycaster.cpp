#include "services/ScreenRaycaster.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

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
    if (!_missingCameraReported) Log::Error("ScreenRaycaster: no main camera, taps are ignored");
    _missingCameraReported = true;
    return;
  }
  _missingCameraReported = false;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // Our own copy: a listener may run ray queries of its own, which reuse the physics result.
  const std::vector<RaycastHit>& found = Physics::RaycastAll(ray);
  _hits.assign(found.begin(), found.end());
  _raycasted.Invoke(_hits);
}

}  // namespace VelmoraPresenter

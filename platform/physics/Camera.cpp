/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Cameras enter and leave the list through OnEnable and OnDisable, and main() picks from it. World
 * points go through the view and projection matrices to viewport and then pixel coordinates; the
 * way back skips the matrices and rebuilds a camera-local point from the field of view or
 * orthographic size, then turns and moves it by the transform. Both ways share pixelWidth,
 * pixelHeight and aspect, so a target texture changes them together.
 */
#include "platform/physics/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

struct Cameras {
  std::vector<Camera*> enabled;
};

std::vector<Camera*>& EnabledCameras() { return InWorld<Cameras>().enabled; }

}  // namespace

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : EnabledCameras()) {
    // A destroyed camera can still be in the list, so it is passed over even as the fallback.
    if (c->IsDestroyed()) continue;
    if (c->gameObject().CompareTag(MainCameraTag)) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::allCamerasCount() { return static_cast<int>(EnabledCameras().size()); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
  auto& cameras = EnabledCameras();
  // std::remove keeps the order of the rest, which main() relies on for its "first enabled"
  // choice.
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

float Camera::aspect() const {
  const int h = pixelHeight();
  // A view of zero height gets aspect 1 instead of a division by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so a scaled object does not distort the view.
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  // Our objects look along +Z; camera space looks along -Z.
  return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ViewportToCameraDirection(float vx, float vy) const {
  const float nx = vx * 2.0f - 1.0f;
  const float ny = vy * 2.0f - 1.0f;
  // Half the view's height at distance 1: 60 degrees gives about 0.577, so at aspect 2 the
  // viewport corner (1, 1) becomes (1.155, 0.577, 1).
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  return Vector3(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  if (orthographic) {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    const Vector3 local(nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane);
    // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
    return Ray(t.position() + rotation * local, rotation * Vector3(0.0f, 0.0f, 1.0f));
  }
  const Vector3 local = ViewportToCameraDirection(viewport.x, viewport.y);
  return Ray(t.position() + rotation * (local * nearClipPlane), rotation * local);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(Vector3(screen.x / static_cast<float>(pixelWidth()),
                                    screen.y / static_cast<float>(pixelHeight()), 0.0f));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * view;
  // In perspective, w is zero for a point level with the camera.
  const float w = clip.w != 0.0f ? clip.w : 1e-20f;
  // The sign flip makes z positive in front; perspective points behind come out mirrored, so check
  // z before using x and y.
  return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return Vector3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform& t = transform();
  const float vx = screen.x / static_cast<float>(pixelWidth());
  const float vy = screen.y / static_cast<float>(pixelHeight());
  Vector3 local;
  if (orthographic) {
    local = Vector3((vx * 2.0f - 1.0f) * orthographicSize * aspect(), (vy * 2.0f - 1.0f) * orthographicSize, screen.z);
  } else {
    // The direction has z = 1, so scaling by screen.z lands at that depth, not at that distance
    // along the ray.
    local = ViewportToCameraDirection(vx, vy) * screen.z;
  }
  return t.position() + t.rotation() * local;
}

}  // namespace Platform

#pragma once
// Camera: looks along its object's forward (+Z) with up +Y. Screen space is in pixels with the origin at
// the bottom left; its size is the screen's, or the target texture's when the camera draws offscreen.
// A screen point's z is the distance in front of the camera in world units.
#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RenderTexture.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera final : public Component {
public:
  static constexpr const char* MainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float depth = 0.0f;             // drawing order among cameras, lower first
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;  // null: draws to the screen

  // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
  static Camera* main();
  static int allCamerasCount();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;  // view matrix (camera space looks down -Z, as OpenGL)
  Matrix4 projectionMatrix() const;     // OpenGL clip space, depth -1..1

  Ray ScreenPointToRay(Vector3 screen) const;      // starts on the near plane
  Ray ViewportPointToRay(Vector3 viewport) const;  // viewport: 0..1 across the view
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Vector3 ViewportToCameraDirection(float vx, float vy) const;  // camera-local, z = 1
};

}  // namespace Platform

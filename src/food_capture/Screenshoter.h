#pragma once
// Writes what a camera with a render texture of its own sees to a PNG file.
#include <string>
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraUtils {

class Screenshoter : public Platform::Component {
public:
  Screenshoter() = default;
  explicit Screenshoter(Platform::Camera* screenshotCamera) : _screenshotCamera(screenshotCamera) {}

  // Draws the camera's view at its render texture's size and writes it to `path` as an RGBA PNG,
  // replacing any file there. Without a camera, a renderer, or a writable path:
  // InvalidOperationException (a capture never fails silently).
  void CaptureScreenshot(const std::string& path);

private:
  Platform::Ref<Platform::Camera> _screenshotCamera;
};

}  // namespace VelmoraUtils

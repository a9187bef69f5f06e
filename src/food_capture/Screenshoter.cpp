/*
 * Turns each way a capture can fail into an exception, checking the camera, the renderer and then
 * the result of the write, so a normal return means that the renderer reported success.
 */
#include "food_capture/Screenshoter.h"

#include "platform/core/Exceptions.h"
#include "platform/render/RenderSystem.h"

namespace VelmoraUtils {

void Screenshoter::CaptureScreenshot(const std::string& path) {
  if (!_screenshotCamera) throw Platform::InvalidOperationException("The screenshot camera is missing");
  Platform::RenderSystem* render = Platform::RenderSystem::Current();
  if (!render) throw Platform::InvalidOperationException("No renderer to take the screenshot " + path);
  if (!render->CaptureCamera(*_screenshotCamera, path)) {
    throw Platform::InvalidOperationException("The screenshot could not be written to " + path);
  }
}

}  // namespace VelmoraUtils

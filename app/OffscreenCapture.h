#pragma once
// OffscreenCapture: the screenshot of a headless run. The run steps with the null renderer; for the
// picture one more frame (no game time passes) is drawn by the OpenGL renderer on an offscreen
// context and written to a PNG file.
#include <iosfwd>
#include <memory>
#include <string>

namespace Platform {
class OffscreenContext;
}

namespace VelmoraApp {

// `context` receives the offscreen context: keep it until the engine has stopped (the renderer added
// to the engine needs it until then). False, with one line on `err`, when nothing could be written.
bool CaptureOffscreen(const std::string& file, int width, int height, std::unique_ptr<Platform::OffscreenContext>& context,
                      std::ostream& err);

}  // namespace VelmoraApp

#include "OffscreenCapture.h"

#include <ostream>

#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace VelmoraApp {

bool CaptureOffscreen(const std::string& file, int width, int height, std::unique_ptr<Platform::OffscreenContext>& context,
                      std::ostream& err) {
  std::string error;
  context = Platform::OffscreenContext::Create(error);
  if (!context) {
    err << "Cannot draw the screenshot: " << error << "\n";
    return false;
  }
  auto system = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::GlRenderer>(width, height));
  Platform::RenderSystem* render = system.get();
  Platform::Engine::AddSystem(std::move(system));
  // The interface lays its text out with the real font in this frame, then it is drawn.
  Platform::Engine::Step(0.0f);
  if (!render->CaptureScreen(file)) {
    err << "Cannot write the screenshot " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace VelmoraApp

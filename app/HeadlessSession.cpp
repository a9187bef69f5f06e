#include "HeadlessSession.h"

#include <ostream>

#include "OffscreenCapture.h"
#include "RunReport.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiLayout.h"

namespace VelmoraApp {
namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

HeadlessSession::HeadlessSession(const AppOptions& options)
    : _options(options),
      _wallStart(std::chrono::steady_clock::now()),
      _run(options, options.headlessWidth, options.headlessHeight) {
  // The null renderer draws nothing; with drawing paused the frame skips even gathering the scene.
  auto nullRender = std::make_unique<Platform::RenderSystem>(
      std::make_unique<Platform::NullRenderer>(options.headlessWidth, options.headlessHeight));
  nullRender->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(nullRender));
  Platform::UiLayout::SetFrameLayout(false);  // nothing draws it; the bot lays it out when it looks
  _run.StartGame();
}

HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::Frame() {
  // A restaurant that does not open ends the run at once: nobody is there to read a screen.
  if (Platform::Application::quitRequested() || TimeIsUp(_options) || !Platform::SceneManager::LoadFailure().empty()) {
    return false;
  }
  Platform::Engine::Step(HeadlessStep);
  if (++_frames == 1) _firstFrame = Seconds(_wallStart);
  return true;
}

int HeadlessSession::Finish(std::ostream& out, std::ostream& err) {
  Platform::UiLayout::SetFrameLayout(true);
  int code = 0;
  const std::string& levelFault = Platform::SceneManager::LoadFailure();
  if (!levelFault.empty()) {
    err << "velmora: " << levelFault << "\n";
    code = 1;
  }
  if (!_options.screenshot.empty() &&
      !CaptureOffscreen(_options.screenshot, _options.headlessWidth, _options.headlessHeight, _context, err)) {
    code = 1;
  }
  RunReport report = _run.Report(_frames, Seconds(_wallStart));
  report.firstFrameSeconds = _firstFrame;
  _run.Stop();
  if (_options.report == "json") out << report.ToJsonLine() << std::endl;
  if (_run.OutputFailed(err)) code = 1;
  if (LastFlushFailed(err)) code = 1;
  return code;
}

}  // namespace VelmoraApp

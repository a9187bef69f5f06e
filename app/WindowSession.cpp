#include "WindowSession.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "LevelFaultScreen.h"
#include "OutputFiles.h"
#include "MuteKey.h"
#include "PausedScreen.h"
#include "TutorialProbe.h"
#include "levels/LevelLoader.h"
#include "platform/audio/Audio.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/window/Window.h"

namespace VelmoraApp {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

WindowSession::WindowSession(const AppOptions& options) : _options(options), _wallStart(Clock::now()) {
  _window = Platform::Window::Open(Platform::WindowConfig{"Velmora", options.windowWidth, options.windowHeight, true});
  _window->SetIcon((VelmoraLevels::LevelLoader::ContentRoot() / "icon" / "velmora.png").string());
  _run = std::make_unique<GameRun>(options, _window->drawableWidth(), _window->drawableHeight());
  auto render = std::make_unique<Platform::RenderSystem>(
      std::make_unique<Platform::GlRenderer>(_window->drawableWidth(), _window->drawableHeight(), true));
  render->SetSkipUnchangedFrames(true);  // a screen at rest keeps its picture
  Platform::Engine::AddSystem(std::move(render));
  Platform::Engine::AddSystem(std::make_unique<PausedScreen>());
  Platform::Engine::AddSystem(std::make_unique<LevelFaultScreen>());
  Platform::Audio::Init(_run->StartsMuted(), !options.noMusic);
  Platform::Engine::AddSystem(std::make_unique<MuteKey>());
#ifndef __EMSCRIPTEN__
  if (!options.probe.empty()) {
    _probe = std::make_shared<Platform::OutputFile>(options.probe, "the probe file", SaveFileIds(options.dataDir));
    Platform::Engine::AddSystem(std::make_unique<TutorialProbe>(_probe, *_window));
  }
#endif
  _run->StartGame();
  _last = Clock::now();
}

WindowSession::~WindowSession() {
  // Reset by hand so that the run ends before the sound is shut; left to member destruction it
  // would end after.
  _run.reset();
  Platform::Audio::Shutdown();
}

bool WindowSession::Frame() {
  if (Platform::Application::quitRequested() || TimeIsUp(_options)) return false;
  _window->PumpEvents();
  if (_window->quitRequested()) return false;
  if (!_window->visible()) {
    // Minimised or hidden: no frames, no game time; the clock restarts when it shows again.
    _window->WaitWhileHidden();
    _last = Clock::now();
    return true;
  }
  const Clock::time_point now = Clock::now();
  // Whatever the clock does (a step back, a jump of days after a suspend), a frame counts between
  // nothing and the longest frame the game takes.
  const double elapsed = std::chrono::duration<double>(now - _last).count();
  const float dt = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(Platform::Time::MaximumDeltaTime)));
  _last = now;
  Platform::Engine::Step(dt);
  const Platform::RenderSystem* drawn = Platform::RenderSystem::Current();
  _window->Present(!drawn || drawn->frameDrawn());
  if (++_frames == 1) _firstFrame = SecondsSince(_wallStart);
  return true;
}

int WindowSession::Finish(std::ostream& out, std::ostream& err) {
  int code = 0;
  if (!_options.screenshot.empty()) {
    Platform::RenderSystem* render = Platform::RenderSystem::Current();
    if (!render || render->framesDrawn() == 0 || !render->CaptureScreen(_options.screenshot)) {
      err << "Cannot write the screenshot " << _options.screenshot << "\n";
      code = 1;
    }
  }
  RunReport report = _run->Report(_frames, SecondsSince(_wallStart));
  report.firstFrameSeconds = _firstFrame;
  // A restaurant that did not open (shown on the screen until the player closed the window).
  if (const std::string& fault = Platform::SceneManager::LoadFailure(); !fault.empty()) {
    err << "velmora: " << fault << "\n";
    code = 1;
  }
  _run->Stop();  // quit callbacks and the store's last flush, while the window's context still stands
  Platform::Audio::Shutdown();
  if (_options.report == "json") out << report.ToJsonLine() << std::endl;
  if (_run->OutputFailed(err)) code = 1;
  if (_probe && !_probe->Failure().empty()) {
    err << "velmora: " << _probe->Failure() << "\n";
    code = 1;
  }
  if (LastFlushFailed(err)) code = 1;
  return code;
}

}  // namespace VelmoraApp

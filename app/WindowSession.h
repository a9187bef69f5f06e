#pragma once
// WindowSession: the game in a window, one frame at a time, so that whoever owns the loop can drive
// it: the desktop calls Frame() until it answers false; the browser calls it once per display refresh.
//
//   WindowSession session(options);       // window, engine, renderer, sound, the game started
//   while (session.Frame()) {}
//   return session.Finish(std::cout, std::cerr);
#include <chrono>
#include <iosfwd>
#include <memory>

#include "AppOptions.h"
#include "GameRun.h"
#include "platform/core/OutputFile.h"

namespace Platform {
class Window;
}

namespace VelmoraApp {

class WindowSession {
public:
  // Throws WindowError when the window cannot be opened, and what a game that cannot start throws.
  explicit WindowSession(const AppOptions& options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // One frame: the window's events, the game's step by the time since the last frame, the frame
  // shown. While the window is hidden no frame is made and no game time passes. False, without a
  // frame, once the session is over: the window closed, the game quit, or the time of --minutes is up.
  bool Frame();
  // The screenshot and report the options ask for, the engine's stop with the store's last flush,
  // the sound shut. Returns the exit code: 1 when the screenshot or the last flush failed.
  int Finish(std::ostream& out, std::ostream& err);

  long long frames() const { return _frames; }
  Platform::Window& window() { return *_window; }

private:
  using Clock = std::chrono::steady_clock;

  AppOptions _options;
  Clock::time_point _wallStart;
  std::unique_ptr<Platform::Window> _window;
  std::unique_ptr<GameRun> _run;  // after the window: stopped while the window's context still stands
  std::shared_ptr<Platform::OutputFile> _probe;  // --probe's file, when given
  long long _frames = 0;
  double _firstFrame = 0.0;
  Clock::time_point _last;
};

}  // namespace VelmoraApp

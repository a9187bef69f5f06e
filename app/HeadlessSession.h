#pragma once
// HeadlessSession: the game without a window, one frame at a time, drawn by the null renderer. The
// headless run calls Frame() until it answers false; a caller that plays several games in one process
// makes one session per engine world and steps each inside its world's scope.
//
//   HeadlessSession session(options);     // engine, store, the game started
//   while (session.Frame()) {}
//   return session.Finish(std::cout, std::cerr);
#include <chrono>
#include <iosfwd>
#include <memory>

#include "AppOptions.h"
#include "GameRun.h"

namespace Platform {
class OffscreenContext;
}

namespace VelmoraApp {

class HeadlessSession {
public:
  // Throws what a game that cannot start throws.
  explicit HeadlessSession(const AppOptions& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // One frame of 1/60 s of game time. False, without a frame, once the run is over: the game quit,
  // the time of --minutes is up, or the restaurant did not open.
  bool Frame();
  // The screenshot and the report the options ask for, then the engine's stop with the store's last
  // flush. Returns the exit code: 1 when the level did not open, or the screenshot, a trace file or the
  // last flush failed.
  int Finish(std::ostream& out, std::ostream& err);

private:
  AppOptions _options;
  std::chrono::steady_clock::time_point _wallStart;
  std::unique_ptr<Platform::OffscreenContext> _context;  // outlives the run: its renderer is freed at Stop
  GameRun _run;
  long long _frames = 0;
  double _firstFrame = 0.0;
};

}  // namespace VelmoraApp

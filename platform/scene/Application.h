#pragma once
// Application: process-wide facts and requests.
#include <cstdint>
#include <string>

namespace Platform {

class Application {
public:
  static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }
  static int targetFrameRate() { return s_targetFrameRate; }  // -1: as fast as the platform likes
  // Asks the host loop to quit (the host then calls Engine::Quit). Tests may ignore it.
  static void Quit() { s_quitRequested = true; }
  static bool quitRequested() { return s_quitRequested; }
  static bool IsQuitting() { return s_quitting; }              // quit callbacks have begun
  static bool isFocused() { return s_focused; }
  // Each Engine::Init starts a new run; state that belongs to one run compares against this.
  static std::uint64_t runId() { return s_runId; }

private:
  friend class Engine;
  static inline int s_targetFrameRate = -1;
  static inline bool s_quitRequested = false;
  static inline bool s_quitting = false;
  static inline bool s_focused = true;
  static inline std::uint64_t s_runId = 0;
};

}  // namespace Platform

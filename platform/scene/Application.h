#pragma once
// Application: the run's facts and requests (one set per engine world).
#include <cstdint>
#include <string>

#include "platform/core/EngineWorld.h"

namespace Platform {

class Application {
public:
  static void SetTargetFrameRate(int fps) { Facts().targetFrameRate = fps; }
  static int targetFrameRate() { return Facts().targetFrameRate; }  // -1: as fast as the platform likes
  // Asks the host loop to quit (the host then calls Engine::Quit). Tests may ignore it.
  static void Quit() { Facts().quitRequested = true; }
  static bool quitRequested() { return Facts().quitRequested; }
  static bool IsQuitting() { return Facts().quitting; }              // quit callbacks have begun
  static bool isFocused() { return Facts().focused; }
  // Each Engine::Init starts a new run; state that belongs to one run compares against this.
  static std::uint64_t runId() { return Facts().runId; }

private:
  friend class Engine;
  struct State {
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool quitting = false;
    bool focused = true;
    std::uint64_t runId = 0;
  };
  static State& Facts() { return InWorld<State>(); }
};

}  // namespace Platform

#pragma once
// Engine: the frame loop. Init, then Step(dt) once per frame; SetFocus from the window; Quit when the
// application ends (quit callbacks, then systems' OnQuit, where the store makes its last commit);
// Shutdown destroys the scene and drops the systems.
//
// Every call works on the engine world current on this thread (platform/core/EngineWorld.h): each world
// has an engine of its own. Init also drops the world's parts marked `ResetsEachRun` (the game's state
// that must not outlive a run: the pause flag, the movers' avoidance turn), so a test or a second
// session starts like the first.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/System.h"

namespace Platform {

struct EngineConfig {
  std::string dataDir;       // where the store and other files live
  std::uint32_t seed = 1;    // the Random service's seed
  int width = 1080;          // screen size in pixels
  int height = 1920;
};

class Engine {
public:
  static void Init(const EngineConfig& config);
  static bool IsInitialized();
  // One frame: input, Start/Update, routines, AfterUpdate, LateUpdate, AfterLateUpdate, end-of-frame
  // waits, destruction, FrameEnd, Render. dt is clamped to [0, 1/3] for game time.
  static void Step(float dt);
  // Components hear OnApplicationFocus(true) once on the first frame (if focused then), and afterwards
  // every change of focus.
  static void SetFocus(bool focused);
  static void Quit();
  static void Shutdown();

  static void AddSystem(std::unique_ptr<System> system);
  // The first added system of type T, or nullptr.
  template <class T>
  static T* GetSystem();
  static int systemCount();
  static System& systemAt(int index);
  static const EngineConfig& config();
};

template <class T>
T* Engine::GetSystem() {
  for (int i = 0; i < systemCount(); ++i) {
    if (T* found = dynamic_cast<T*>(&systemAt(i))) return found;
  }
  return nullptr;
}

}  // namespace Platform

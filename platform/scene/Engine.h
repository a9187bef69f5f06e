#pragma once
// Engine: the frame loop. Init, then Step(dt) once per frame; SetFocus from the window; Quit when the
// application ends (quit callbacks, then systems' OnQuit, where the store makes its last commit);
// Shutdown destroys the scene and drops the systems.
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

  // State of the game that lives outside the scene and must not outlive a run (a pause flag, a
  // counter): `reset` runs at every Init, after the previous run is shut down and before anything of
  // the new one starts. A function registered twice runs once.
  static void AddStartReset(void (*reset)());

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

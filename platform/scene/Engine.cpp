/*
 * Drives the engine run of the current world: Init resets the run's state, Step advances one
 * frame, and Shutdown takes the run apart. Within a frame, systems and the scene take turns:
 * input, starts, updates, timed routines, late updates, end-of-frame routines, destruction, then
 * the frame-end and render phases. Systems are owned here and called in the order they were added.
 * Quit sends the quit callbacks but leaves the engine initialized until Shutdown.
 */
#include "platform/scene/Engine.h"

#include <vector>

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Resources.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

namespace Platform {

namespace {

struct EngineState {
  bool initialized = false;
  EngineConfig config;
  std::vector<std::unique_ptr<System>> systems;
  bool startupFocusSent = false;
  bool quitDone = false;
};

EngineState& State() { return InWorld<EngineState>(); }

// A world that ends while its engine runs shuts the engine down first, as the host would.
void ShutdownAtWorldEnd() { Engine::Shutdown(); }

// The size is read again on each pass and systems are reached by index, so a system may add
// another one while the phase runs.
void RunPhase(FramePhase phase) {
  auto& systems = State().systems;
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnFrame(phase);
}

}  // namespace

void Engine::Init(const EngineConfig& config) {
  if (State().initialized) Shutdown();
  EngineState& state = State();
  state.initialized = true;
  state.config = config;
  state.startupFocusSent = false;
  state.quitDone = false;
  Random::InitState(config.seed);
  Screen::SetSize(config.width, config.height);
  Time::Reset();
  Input::Reset();
  Application::State& facts = Application::Facts();
  facts.targetFrameRate = -1;
  facts.quitRequested = false;
  facts.quitting = false;
  facts.focused = true;
  ++facts.runId;
  EngineWorld& world = EngineWorld::Current();
  world.DropRunParts();
  world.AtEnd(&ShutdownAtWorldEnd);
}

bool Engine::IsInitialized() { return State().initialized; }

void Engine::Step(float dt) {
  EngineState& state = State();
  if (!state.initialized) throw InvalidOperationException("Engine::Step called before Engine::Init");
  Scene& scene = Scene::Current();
  Detail::RoutineScheduler& routines = Detail::RoutineScheduler::Instance();

  Time::BeginFrame(dt);
  Input::BeginFrame();
  RunPhase(FramePhase::Input);
  // The flag is set even when the window has no focus: nothing is sent then, and the first message
  // is the later gain of focus.
  if (!state.startupFocusSent) {
    state.startupFocusSent = true;
    if (Application::isFocused()) scene.BroadcastFocus(true);
  }
  scene.RunStarts();
  scene.RunUpdates();
  // Timed routines resume between Update and LateUpdate, so late updates see what the routines
  // changed in this frame.
  routines.ResumeTimed();
  RunPhase(FramePhase::AfterUpdate);
  scene.RunLateUpdates();
  RunPhase(FramePhase::AfterLateUpdate);
  routines.ResumeEndOfFrame();
  scene.ProcessDestroyQueue();
  scene.ReleaseDestroyed();
  RunPhase(FramePhase::FrameEnd);
  RunPhase(FramePhase::Render);
}

void Engine::SetFocus(bool focused) {
  EngineState& state = State();
  if (Application::isFocused() == focused) return;
  Application::Facts().focused = focused;
  // Before the first frame the window's state is only recorded: the first frame reports it.
  if (!state.initialized || !state.startupFocusSent) return;
  Scene::Current().BroadcastFocus(focused);
}

void Engine::Quit() {
  EngineState& state = State();
  if (!state.initialized || state.quitDone) return;
  // Set before the callbacks, so a callback that calls Quit again returns at once.
  state.quitDone = true;
  Application::Facts().quitting = true;
  Scene::Current().BroadcastQuit();
  for (std::size_t i = 0; i < state.systems.size(); ++i) state.systems[i]->OnQuit();
}

void Engine::Shutdown() {
  EngineState& state = State();
  if (!state.initialized) return;
  // The scene and the routines go first, while the systems still exist for code that runs during
  // their cleanup; then each system gets OnShutdown before the list is destroyed.
  Scene::Current().Clear();
  Detail::RoutineScheduler::Instance().Clear();
  for (std::size_t i = 0; i < state.systems.size(); ++i) state.systems[i]->OnShutdown();
  state.systems.clear();
  Resources::Clear();
  SceneManager::Clear();
  Input::Reset();
  Time::Reset();
  state.initialized = false;
}

void Engine::AddSystem(std::unique_ptr<System> system) {
  if (system) State().systems.push_back(std::move(system));
}

int Engine::systemCount() { return static_cast<int>(State().systems.size()); }

// The index must be from 0 to systemCount() - 1.
System& Engine::systemAt(int index) { return *State().systems[static_cast<std::size_t>(index)]; }

const EngineConfig& Engine::config() { return State().config; }

}  // namespace Platform

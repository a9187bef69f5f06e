/*
 * Swaps the open scene for another through callbacks and strings kept per engine world. LoadScene
 * asks the checker first, while a refusal can still leave the open scene alone; after that the old
 * objects go, the systems are told and the loader builds the replacement. RegisterLoader has to
 * come before LoadScene, since without a loader the old scene is torn down and nothing is built.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/EngineWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace Platform {

namespace {

struct SceneState {
  SceneManager::Loader loader;
  SceneManager::Checker checker;
  std::string activePath;
  std::string loadFailure;  // why the last scene asked for did not open; empty once one does
};

SceneState& State() { return InWorld<SceneState>(); }

}  // namespace

void SceneManager::RegisterLoader(Loader loader, Checker checker) {
  State().loader = std::move(loader);
  State().checker = std::move(checker);
}

std::string SceneManager::CheckScene(const std::string& path) {
  // Copy: the checker may register another loader while it runs.
  const Checker checker = State().checker;
  return checker ? checker(path) : std::string();
}

bool SceneManager::LoadScene(const std::string& path) {
  if (const std::string fault = CheckScene(path); !fault.empty()) {
    State().loadFailure = "Scene '" + path + "' is not opened: " + fault;
    Log::Error(State().loadFailure);
    return false;
  }
  // Has to come before the loader runs, or the objects it creates would be swept away too.
  Scene::Current().DestroyAllExceptSurvivors();
  for (int i = 0; i < Engine::systemCount(); ++i) Engine::systemAt(i).OnSceneUnloaded();
  SceneState& state = State();
  // Set before the loader runs, so code called from it already reads the new path; a failed load
  // leaves it set.
  state.activePath = path;
  if (!state.loader) {
    Log::Error("Scene '" + path + "' couldn't be loaded: no scene loader is registered");
    return false;
  }
  // Copy: the loader may register another loader while it runs.
  Loader loader = state.loader;
  if (!loader(path)) {
    state.loadFailure = "Scene '" + path + "' couldn't be loaded";
    Log::Error(state.loadFailure);
    return false;
  }
  state.loadFailure.clear();
  return true;
}

const std::string& SceneManager::LoadFailure() { return State().loadFailure; }

const std::string& SceneManager::ActiveScenePath() { return State().activePath; }

void SceneManager::Clear() {
  State().loader = nullptr;
  State().checker = nullptr;
  State().activePath.clear();
  State().loadFailure.clear();
}

}  // namespace Platform

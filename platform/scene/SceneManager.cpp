#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace Platform {

namespace {

struct SceneState {
  SceneManager::Loader loader;
  std::string activePath;
};

SceneState& State() {
  static SceneState state;
  return state;
}

}  // namespace

void SceneManager::RegisterLoader(Loader loader) { State().loader = std::move(loader); }

bool SceneManager::LoadScene(const std::string& path) {
  Scene::Current().DestroyAllExceptSurvivors();
  for (int i = 0; i < Engine::systemCount(); ++i) Engine::systemAt(i).OnSceneUnloaded();
  SceneState& state = State();
  state.activePath = path;
  if (!state.loader) {
    Log::Error("Scene '" + path + "' couldn't be loaded: no scene loader is registered");
    return false;
  }
  // Copy: the loader may register another loader while it runs.
  Loader loader = state.loader;
  if (!loader(path)) {
    Log::Error("Scene '" + path + "' couldn't be loaded");
    return false;
  }
  return true;
}

const std::string& SceneManager::ActiveScenePath() { return State().activePath; }

void SceneManager::Clear() {
  State().loader = nullptr;
  State().activePath.clear();
}

}  // namespace Platform

#pragma once
// SceneManager: one scene at a time. LoadScene(path) is single and synchronous: every object not marked
// to survive scene loads is destroyed at once (OnDisable and OnDestroy run, references read empty),
// systems hear OnSceneUnloaded, then the registered loader builds the new scene.
#include <functional>
#include <string>

namespace Platform {

class SceneManager {
public:
  using Loader = std::function<bool(const std::string& path)>;

  static void RegisterLoader(Loader loader);
  // False (and an error in the log) when no loader is registered or the loader reports failure;
  // the old scene is gone in both cases.
  static bool LoadScene(const std::string& path);
  static const std::string& ActiveScenePath();
  static void Clear();  // forgets the loader and the path (engine shutdown)
};

}  // namespace Platform

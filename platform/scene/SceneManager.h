#pragma once
// SceneManager: one scene at a time. LoadScene(path) is single and synchronous: every object not marked
// to survive scene loads is destroyed at once (OnDisable and OnDestroy run, references read empty),
// systems hear OnSceneUnloaded, then the registered loader builds the new scene. A scene the
// registered checker refuses is never started: the open scene stays as it is.
#include <functional>
#include <string>

namespace Platform {

class SceneManager {
public:
  using Loader = std::function<bool(const std::string& path)>;
  // What is wrong with the scene at `path`, or "" when it can be loaded. Looks, builds nothing.
  using Checker = std::function<std::string(const std::string& path)>;

  // Without a checker every path is tried.
  static void RegisterLoader(Loader loader, Checker checker = nullptr);
  // The registered checker's answer ("" without a checker).
  static std::string CheckScene(const std::string& path);
  // False and one error line in the log when the checker refuses the path (the open scene and the
  // active path stay), when no loader is registered or when the loader reports failure (the old
  // scene is gone in these two cases).
  static bool LoadScene(const std::string& path);
  static const std::string& ActiveScenePath();
  // Why the last scene asked for did not open (the log line); empty while the last one opened.
  static const std::string& LoadFailure();
  static void Clear();  // forgets the loader and the path (engine shutdown)
};

}  // namespace Platform

#pragma once
// A designer's reference to a level scene; only its scene path is used (the path of the level file,
// "content/levels/<name>.json").
#include <string>

namespace VelmoraLevels::Data {

class SceneReference {
public:
  SceneReference() = default;
  explicit SceneReference(std::string scenePath) : _scenePath(std::move(scenePath)) {}

  const std::string& ScenePath() const { return _scenePath; }

private:
  std::string _scenePath;
};

}  // namespace VelmoraLevels::Data

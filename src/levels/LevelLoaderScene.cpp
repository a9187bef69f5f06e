// LevelLoader as the level switcher: the remembered level and the single-scene load.
#include "levels/LevelLoader.h"

#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"

namespace VelmoraLevels {

std::optional<std::string> LevelLoader::SavedLevel() const {
  if (!Platform::Prefs::HasKey(LevelSaveKey)) return std::nullopt;
  return Platform::Prefs::GetString(LevelSaveKey);
}

bool LevelLoader::LoadLevel(const std::string& path) {
  Platform::Prefs::SetString(LevelSaveKey, path);
  return Platform::SceneManager::LoadScene(path);
}

}  // namespace VelmoraLevels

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
  const std::optional<std::string> before = SavedLevel();
  Platform::Prefs::SetString(LevelSaveKey, path);
  if (Platform::SceneManager::LoadScene(path)) return true;
  // A level that did not open is not the one to come back to at the next start.
  if (before) {
    Platform::Prefs::SetString(LevelSaveKey, *before);
  } else {
    Platform::Prefs::DeleteKey(LevelSaveKey);
  }
  return false;
}

}  // namespace VelmoraLevels

#include "levels/BootLoader.h"

#include "levels/LevelFileException.h"
#include "levels/LevelLoader.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "services/StoreQuarantine.h"

namespace VelmoraLevels {

void BootLoader::Awake() {
  if (!_levels) throw Platform::NullReferenceException("BootLoader has no level database");
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return;  // the application is quitting
  if (!LevelLoader::RunLevel().empty()) {
    // A level asked for on the command line plays for this run only: nothing is remembered for it.
    Platform::SceneManager::LoadScene(LevelLoader::RunLevel());
    return;
  }
  const std::string& first = _levels->First().GetSceneReference().ScenePath();
  // The game stores a scene path; an integer there is damage, moved aside like any other.
  VelmoraPresenter::StoreQuarantine::RequireText(LevelLoader::LevelSaveKey);
  const std::optional<std::string> saved = loader->SavedLevel();
  if (!saved || saved->empty()) {
    loader->LoadLevel(first);
    return;
  }
  if (!LevelLoader::IsLevelPath(*saved)) {
    // Not even the form of a level path: a damaged entry, moved aside (StoreQuarantine). A level
    // path that the database no longer lists still loads as it is.
    VelmoraPresenter::StoreQuarantine::Quarantine(LevelLoader::LevelSaveKey, *saved, "not the scene path of a level");
    loader->LoadLevel(first);
    return;
  }
  bool loaded = false;
  try {
    loaded = loader->LoadLevel(*saved);
  } catch (const LevelFileException& error) {
    Platform::Log::Error(std::string("The remembered level does not load: ") + error.what());
  }
  if (loaded) return;
  Platform::Log::Error("The remembered level '" + *saved + "' is replaced by the first level '" + first + "'");
  loader->LoadLevel(first);
}

}  // namespace VelmoraLevels

#include "levels/BootLoader.h"

#include <algorithm>

#include "levels/LevelFileException.h"
#include "levels/LevelInventory.h"
#include "levels/LevelLoader.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "services/StoreQuarantine.h"

namespace VelmoraLevels {

namespace {

// A restaurant of the database opened on the command line is played as by a player who has come that
// far: it and every restaurant before it count as bought, so its selection screen shows it as the
// open one and offers the next. A level the database does not list changes nothing.
void OwnLevelsUpTo(const Data::LevelsDataBase& levels, const std::string& scenePath) {
  const auto& data = levels.Data();
  const auto opened = std::find_if(data.begin(), data.end(), [&scenePath](const Data::LevelData& level) {
    return level.GetSceneReference().ScenePath() == scenePath;
  });
  if (opened == data.end()) return;
  LevelInventory inventory;
  inventory.Load();
  for (auto level = data.begin(); level != opened + 1; ++level) {
    if (!inventory.Contains(level->ID())) inventory.Add(level->ID());
  }
  inventory.Save();
}

}  // namespace

void BootLoader::Awake() {
  if (!_levels) throw Platform::NullReferenceException("BootLoader has no level database");
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return;  // the application is quitting
  if (!LevelLoader::RunLevel().empty()) {
    // A level asked for on the command line plays for this run only: it is not remembered as the
    // level to start in.
    OwnLevelsUpTo(*_levels, LevelLoader::RunLevel());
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

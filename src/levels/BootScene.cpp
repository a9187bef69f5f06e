#include "levels/BootScene.h"

#include "analytics/AnalyticsInitializer.h"
#include "analytics/FPSTarget.h"
#include "analytics/LevelAnalytics.h"
#include "levels/BootLoader.h"
#include "levels/LevelLoader.h"
#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"

namespace VelmoraLevels {

namespace {
struct BootLevels {
  std::shared_ptr<const Data::LevelsDataBase> database;
};

std::shared_ptr<const Data::LevelsDataBase>& Database() { return Platform::InWorld<BootLevels>().database; }
}  // namespace

void BootScene::Install() { LevelLoader::Install(); }

std::shared_ptr<const Data::LevelsDataBase> BootScene::Levels() {
  if (!Database()) Database() = Data::LevelsDataBase::LoadDefault();
  return Database();
}

void BootScene::Build(std::shared_ptr<const Data::LevelsDataBase> levels) {
  Database() = levels;
  // The analytics object survives every level load (LevelAnalytics marks it); the start-up
  // components ride on it so they see their first frame in the level.
  Platform::GameObject* analytics = Platform::GameObject::Create("Analytics");
  analytics->AddComponent<VelmoraAnalytics::LevelAnalytics>();
  analytics->AddComponent<VelmoraAnalytics::AnalyticsInitializer>();
  analytics->AddComponent<FPSTarget>();

  Platform::GameObject* boot = Platform::GameObject::Create("Boot");
  boot->AddComponent<BootLoader>(std::move(levels));
}

}  // namespace VelmoraLevels

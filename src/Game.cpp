#include "Game.h"

#include "levels/BootScene.h"
#include "platform/scene/Resources.h"
#include "services/CrossCanvas.h"
#include "services/CrossTemplates.h"

namespace Velmora {

void Game::Install() {
  VelmoraLevels::BootScene::Install();
  // Content may bring its own cross; the default one stands in otherwise.
  if (!Platform::Resources::Load(VelmoraPresenter::CrossCanvas::LoadPath)) VelmoraPresenter::RegisterCrossTemplates();
}

void Game::Start() { Start(VelmoraLevels::Data::LevelsDataBase::LoadDefault()); }

void Game::Start(std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase> levels) {
  Install();
  VelmoraLevels::BootScene::Build(std::move(levels));
}

}  // namespace Velmora

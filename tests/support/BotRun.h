#pragma once
// The bot's game on an engine run already started (by a Harness or Runtime::Start), set up as
// `velmora --headless --bot` does: a null renderer, the guest ledger and the bot as the engine's
// systems, and the game started with `scene` as the level played last, so the boot scene opens it.
// The ledger and the bot belong to the engine; BotRun reads them.
//
//   VelmoraTest::Harness harness(7);
//   const VelmoraTest::BotRun run = VelmoraTest::StartBotRun(levels, scene);
//   harness.Step(60);  ... run.ledger.guestsServed() ...
#include <memory>
#include <string>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/store/Prefs.h"

namespace VelmoraTest {

struct BotRun {
  const VelmoraApp::PlayLedger& ledger;
  const VelmoraApp::Bot& bot;
};

// `drawingPaused`: the renderer skips its frames (long runs that check no picture).
inline BotRun StartBotRun(const std::shared_ptr<const VelmoraLevels::Data::LevelsDataBase>& levels, const std::string& scene,
                          bool drawingPaused = false) {
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(1080, 1920));
  render->SetDrawingPaused(drawingPaused);
  Platform::Engine::AddSystem(std::move(render));
  auto ledger = std::make_unique<VelmoraApp::PlayLedger>();
  const VelmoraApp::PlayLedger& counts = *ledger;
  Platform::Engine::AddSystem(std::move(ledger));
  auto bot = std::make_unique<VelmoraApp::Bot>();
  const VelmoraApp::Bot& player = *bot;
  Platform::Engine::AddSystem(std::move(bot));
  Platform::Prefs::SetString(VelmoraLevels::LevelLoader::LevelSaveKey, scene);
  Velmora::Game::Start(levels);
  return BotRun{counts, player};
}

}  // namespace VelmoraTest

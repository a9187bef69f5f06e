// velmora_screenshots OUTDIR: the README's pictures, each from a fresh headless game at 1080 x 1920
// drawn offscreen. The bot plays up to the moment of each picture; the screens it shows are opened
// by touches, as a player opens them.
//   new-game.png          the first frames of a new game
//   tutorial.png          the tutorial at its second stage (its guest waits to be seated)
//   ten-minutes.png       restaurant one after ten minutes of play
//   chef-upgrade.png      a chef's upgrade screen
//   level-selection.png   the level selection screen
//   selection-refused.png the selection screen answering a BUY the wallet cannot cover
//   selection-screen.png  the selection screen just after restaurant two was bought
//   celebration.png       the floor just after a new chef was bought
//   chef-finished.png     a chef's upgrade screen with its first recipe fully upgraded
//   host.png              restaurant one with everything bought and nobody tapping: its host (at its
//                         podium, bottom left) has just seated a guest, who walks to the chair
// and every restaurant of the level list in a tall (9:16) and a wide (16:9) window, as a new player
// first sees it and with every zone bought after a minute of the bot's play:
//   <level id>-start-tall.png, <level id>-start-wide.png, <level id>-bought-tall.png, ...
// Those are drawn at half the phone's size, which is enough to see the floor.
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "ContentDirectory.h"
#include "Game.h"
#include "OffscreenCapture.h"
#include "bot/Bot.h"
#include "bot/ScreenTargets.h"
#include "buyzone/BuyZoneEffect.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "layout/LevelStage.h"
#include "levels/LevelItemView.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "presenter/ChefPresenter.h"
#include "presenter/HostPresenter.h"
#include "tutorial/TutorialBehaviour.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/RecipeItemView.h"

namespace {

namespace fs = std::filesystem;
constexpr int W = 1080, H = 1920;
constexpr float Step = 1.0f / 60.0f;

VelmoraApp::Bot* s_bot = nullptr;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Platform::Engine::Step(Step);
}

// Plays with the bot until `done` holds or `seconds` of game time have passed; true when it held.
bool PlayUntil(double seconds, const std::function<bool()>& done) {
  const double end = Platform::Time::timeAsDouble() + seconds;
  while (Platform::Time::timeAsDouble() < end) {
    if (done && done()) return true;
    Frames(1);
  }
  return !done;
}

// The bot stops, its last touch lifts, and the floor settles for a moment.
void StopBot() {
  s_bot->SetPlaying(false);
  Frames(2);
}

bool Tap(std::optional<Platform::Vector2> point) {
  if (!point) return false;
  Platform::Input::BeginTouch(*point);
  Frames(1);
  Platform::Input::EndTouch();
  Frames(1);
  return true;
}

bool OpenChefScreen() {
  VelmoraApp::ScreenTargets targets;
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  Platform::FindObjectsOfType(chefs);
  for (const auto* chef : chefs) {
    if (Tap(targets.WorldPoint(chef->gameObject(), nullptr)) && Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>()) {
      return true;
    }
  }
  return false;
}

bool OpenLevelScreen() {
  VelmoraApp::ScreenTargets targets;
  Platform::Button* open = VelmoraApp::Bot::FindOpenLevelsButton();
  return open && Tap(targets.ButtonPoint(*open)) && Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>();
}

// Taps the BUY of the first restaurant for sale on the open selection screen, affordable or not.
bool TapLevelBuy() {
  auto* screen = Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>();
  if (!screen) return false;
  Platform::UiLayout::Refresh();
  for (const auto* row : screen->Views()) {
    const Platform::Button* buy = row->UnlockButton();
    if (!buy || !buy->gameObject().ActiveInHierarchy()) continue;
    const auto* rect = buy->GetComponent<Platform::RectTransform>();
    return rect && rect->isLaidOut() && Tap(rect->canvasRect().center());
  }
  return false;
}

void Earn(int coins) {
  if (auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>()) wallet->Model().Add(Platform::BigInteger(coins));
}

// Taps the first spot for sale whose purchase is celebrated (a chef, a piece of belt).
bool TapCelebratedZone() {
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones);
  VelmoraApp::ScreenTargets targets;
  for (const auto* zone : zones) {
    const auto* effect = zone->GetComponent<VelmoraBuyZone::BuyZoneEffect>();
    if (zone->IsUnlocked() || !effect || !effect->celebrated()) continue;
    if (Tap(targets.WorldPoint(zone->gameObject(), nullptr))) return zone->IsUnlocked();
  }
  return false;
}

int TutorialStage() {
  const auto* tutorial = Platform::FindObjectOfType<VelmoraTutorial::TutorialBehaviour>();
  if (!tutorial || tutorial->Completed()) return -1;
  return tutorial->Tutorial().CurrentStageIndex();
}

using Prepare = std::function<bool()>;

bool Shoot(const fs::path& file, const Prepare& prepare) {
  const fs::path data = fs::temp_directory_path() / ("velmora-shot-" + file.stem().string());
  fs::remove_all(data);
  std::unique_ptr<Platform::OffscreenContext> context;
  Platform::Runtime::Start(Platform::EngineConfig{data.string(), 1, W, H});
  auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(W, H));
  render->SetDrawingPaused(true);
  Platform::Engine::AddSystem(std::move(render));
  auto bot = std::make_unique<VelmoraApp::Bot>();
  s_bot = bot.get();
  Platform::Engine::AddSystem(std::move(bot));
  bool ok = false;
  try {
    Velmora::Game::Start();
    ok = prepare();
    if (!ok) std::cerr << file.filename().string() << ": the moment for the picture did not come\n";
    ok = ok && VelmoraApp::CaptureOffscreen(file.string(), W, H, context, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << file.filename().string() << ": " << e.what() << "\n";
    ok = false;
  }
  Platform::Runtime::Stop();
  context.reset();
  fs::remove_all(data);
  if (ok) std::cout << "wrote " << file.string() << "\n";
  return ok;
}

// One restaurant in one window shape, fresh or with everything bought.
bool ShootLevel(const fs::path& file, const fs::path& level, int width, int height, bool bought) {
  std::unique_ptr<Platform::OffscreenContext> context;
  bool ok = false;
  try {
    VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{level, width, height, bought});
    if (bought) {
      auto bot = std::make_unique<VelmoraApp::Bot>();
      s_bot = bot.get();
      Platform::Engine::AddSystem(std::move(bot));
      PlayUntil(60.0, nullptr);
      StopBot();
    }
    ok = VelmoraApp::CaptureOffscreen(file.string(), width, height, context, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << file.filename().string() << ": " << e.what() << "\n";
  }
  context.reset();
  if (ok) std::cout << "wrote " << file.string() << "\n";
  return ok;
}

// Restaurant one with everything bought, the host at work and nobody else playing: taken the moment
// the host's third seating is on its way to the chair.
bool ShootHost(const fs::path& file) {
  std::unique_ptr<Platform::OffscreenContext> context;
  bool ok = false;
  try {
    const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
    const fs::path level = VelmoraLevels::LevelLoader::Resolve(levels->First().GetSceneReference().ScenePath());
    VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{level, W, H, true});
    const bool seated = PlayUntil(180.0, [] {
      const auto* host = Platform::FindObjectOfType<VelmoraPresenter::HostPresenter>();
      return host && host->SeatedCount() >= 3;
    });
    Frames(30);
    ok = seated && VelmoraApp::CaptureOffscreen(file.string(), W, H, context, std::cerr);
    if (!seated) std::cerr << file.filename().string() << ": the host seated nobody\n";
  } catch (const std::exception& e) {
    std::cerr << file.filename().string() << ": " << e.what() << "\n";
  }
  context.reset();
  if (ok) std::cout << "wrote " << file.string() << "\n";
  return ok;
}

bool ShootRestaurants(const fs::path& out) {
  bool ok = true;
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  for (const VelmoraLevels::Data::LevelData& level : levels->Data()) {
    const fs::path file = VelmoraLevels::LevelLoader::Resolve(level.GetSceneReference().ScenePath());
    for (const bool bought : {false, true}) {
      const std::string stem = level.ID() + (bought ? "-bought" : "-start");
      ok &= ShootLevel(out / (stem + "-tall.png"), file, W / 2, H / 2, bought);
      ok &= ShootLevel(out / (stem + "-wide.png"), file, H / 2, W / 2, bought);
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "--restaurants")) {
    std::cerr << "usage: velmora_screenshots OUTDIR [--restaurants]\n";
    return 2;
  }
  const fs::path out(argv[1]);
  // The game's own content, found as the game finds it, from whatever folder the tool is started in.
  const fs::path content = VelmoraApp::FindContentDirectory(VelmoraApp::ThisProgramsContentPlaces());
  if (content.empty()) {
    std::cerr << "velmora_screenshots: cannot find the game's content; set VELMORA_CONTENT\n";
    return 1;
  }
  VelmoraLevels::LevelLoader::SetContentRoot(content);
  fs::create_directories(out);
  bool ok = ShootRestaurants(out);
  if (argc == 3) return ok ? 0 : 1;
  ok &= Shoot(out / "new-game.png", [] {
    s_bot->SetPlaying(false);
    Frames(3);
    return true;
  });
  ok &= Shoot(out / "tutorial.png", [] {
    const bool reached = PlayUntil(300.0, [] { return TutorialStage() >= 1; });
    StopBot();
    Frames(240);  // the tutorial guest walks to its place in the queue
    return reached;
  });
  ok &= Shoot(out / "ten-minutes.png", [] {
    PlayUntil(600.0, nullptr);
    StopBot();
    return true;
  });
  ok &= Shoot(out / "chef-upgrade.png", [] {
    PlayUntil(240.0, nullptr);
    StopBot();
    // The bot may have left a screen open; otherwise a chef is touched.
    if (!Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>() && !OpenChefScreen()) return false;
    Frames(40);
    return true;
  });
  ok &= Shoot(out / "level-selection.png", [] {
    PlayUntil(600.0, nullptr);
    StopBot();
    VelmoraApp::ScreenTargets targets;
    Platform::Button* open = VelmoraApp::Bot::FindOpenLevelsButton();
    if (!open || !Tap(targets.ButtonPoint(*open))) return false;
    Frames(40);
    return true;
  });
  ok &= Shoot(out / "selection-refused.png", [] {
    PlayUntil(600.0, nullptr);
    StopBot();
    if (!OpenLevelScreen() || !TapLevelBuy()) return false;
    Frames(8);  // the cross at its full size
    return true;
  });
  ok &= Shoot(out / "selection-screen.png", [] {
    PlayUntil(600.0, nullptr);
    StopBot();
    if (!OpenLevelScreen()) return false;
    Earn(2500);
    Frames(2);
    if (!TapLevelBuy()) return false;
    Frames(14);  // the confetti in the air
    return true;
  });
  ok &= Shoot(out / "celebration.png", [] {
    PlayUntil(60.0, nullptr);
    StopBot();
    Earn(500);
    Frames(2);
    if (!TapCelebratedZone()) return false;
    Frames(12);
    return true;
  });
  ok &= Shoot(out / "chef-finished.png", [] {
    PlayUntil(240.0, nullptr);
    StopBot();
    if (!Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>() && !OpenChefScreen()) return false;
    Earn(5000);
    Frames(2);
    auto* first = Platform::FindObjectOfType<VelmoraView::RecipeItemView>();
    VelmoraApp::ScreenTargets targets;
    for (int i = 0; first && i < 8 && first->UpgradeButton()->gameObject().ActiveInHierarchy(); ++i) {
      Tap(targets.ButtonPoint(*first->UpgradeButton()));
    }
    Frames(40);
    return first && !first->UpgradeButton()->gameObject().ActiveInHierarchy();
  });
  ok &= ShootHost(out / "host.png");
  return ok ? 0 : 1;
}

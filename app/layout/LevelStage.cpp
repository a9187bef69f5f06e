#include "layout/LevelStage.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "Game.h"
#include "ContentDirectory.h"
#include "levels/LevelLimits.h"
#include "levels/LevelLoader.h"
#include "levels/LookData.h"
#include "platform/core/FileAccess.h"
#include "levels/LevelsDataBase.h"
#include "platform/json/JsonReader.h"
#include "platform/render/FontCache.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TextMeasure.h"
#include "tutorial/Tutorial.h"

namespace VelmoraApp {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  return Platform::FileAccess::ReadRegular(file, VelmoraLevels::LevelLimits::MaxFileBytes);
}

fs::path ScratchFolder() {
  static std::atomic<int> made{0};  // names only: unique in the process, whichever thread asks
  return fs::temp_directory_path() /
         ("velmora-stage-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(made++));
}

// Texts laid out with the font the game draws them in (the stage draws nothing, so no renderer
// measures them).
Platform::Vector2 MeasureWithFont(std::string_view text, float fontSize, bool bold) {
  static Platform::FontCache fonts;
  Platform::TextLayout layout;
  return layout.Measure(fonts.Atlas(fontSize, bold), text, fontSize);
}

// A save that has bought every zone of the level and finished the tutorial.
void StoreEverythingBought(const Platform::JsonValue& level) {
  // Zones without a string guid are skipped, since a malformed level is left for the loader to
  // report.
  if (const Platform::JsonValue* zones = level.IsObject() ? level.Find("zones") : nullptr; zones && zones->IsArray()) {
    for (const Platform::JsonValue& zone : zones->Items()) {
      const Platform::JsonValue* guid = zone.IsObject() ? zone.Find("guid") : nullptr;
      if (guid && guid->GetKind() == Platform::JsonValue::Kind::String) Platform::Prefs::SetString(guid->AsString(), "0");
    }
  }
  Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
}

}  // namespace

fs::path LevelStage::FirstLevelFile(const fs::path& levelList) {
  const auto levels = VelmoraLevels::Data::LevelsDataBase::FromText(levelList.filename().string(), ReadFile(levelList));
  return levelList.parent_path() / levels->First().GetSceneReference().ScenePath().substr(std::string("content/").size());
}

LevelStage::LevelStage(const StageSettings& settings) : _settings(settings) {
  if (!settings.levelList.empty()) _settings.levelFile = FirstLevelFile(settings.levelList);
  const std::string text = ReadFile(_settings.levelFile);
  _level = Platform::JsonReader::Parse(text);

  // The loader opens levels from the game's content folder only: the stage gives it one of its own
  // that holds this file, so a designer's file can be checked from anywhere.
  const std::string name = _settings.levelFile.filename().string();
  _contentRoot = VelmoraLevels::LevelLoader::ContentRoot();
  // The looks of the figures and effects are the game's, whatever level is checked.
  VelmoraLevels::LookData::SetContentRoot(FindContentDirectory(ThisProgramsContentPlaces()));
  if (!settings.levelList.empty()) {
    VelmoraLevels::LevelLoader::SetContentRoot(settings.levelList.parent_path());
  } else {
    _scratch = ScratchFolder();
    fs::create_directories(_scratch / "content" / "levels");
    std::ofstream(_scratch / "content" / "levels" / name, std::ios::binary) << text;
    VelmoraLevels::LevelLoader::SetContentRoot(_scratch / "content");
  }

  Platform::Runtime::Start(Platform::EngineConfig{"", settings.seed, settings.width, settings.height});
  _running = true;
  try {
    auto render = std::make_unique<Platform::RenderSystem>(std::make_unique<Platform::NullRenderer>(settings.width, settings.height));
    render->SetDrawingPaused(true);
    Platform::Engine::AddSystem(std::move(render));
    Platform::TextMeasure::SetFunction(&MeasureWithFont);
    if (settings.everythingBought) StoreEverythingBought(_level);
    if (!settings.levelList.empty()) {
      Velmora::Game::Start(
          VelmoraLevels::Data::LevelsDataBase::FromText(settings.levelList.filename().string(), ReadFile(settings.levelList)));
    } else {
      const std::string scene = std::string(VelmoraLevels::LevelLoader::ScenePrefix) + name;
      std::vector<VelmoraLevels::Data::LevelData> levels;
      levels.emplace_back("stage", name, "", VelmoraCurrency::Utils::SerializableBigInteger("0"),
                          VelmoraLevels::Data::SceneReference(scene));
      Velmora::Game::Start(std::make_shared<const VelmoraLevels::Data::LevelsDataBase>(std::move(levels)));
    }
    // Bought zones come back group by group, one group a frame or so.
    Frames(60);
  } catch (...) {
    Close();
    throw;
  }
}

LevelStage::~LevelStage() { Close(); }

void LevelStage::Close() {
  if (_running) {
    _running = false;
    Platform::TextMeasure::SetFunction(nullptr);
    Platform::Runtime::Stop();
  }
  if (!_contentRoot.empty()) {
    VelmoraLevels::LevelLoader::SetContentRoot(_contentRoot);
    VelmoraLevels::LookData::SetContentRoot({});
    _contentRoot.clear();
  }
  if (!_scratch.empty()) {
    std::error_code ec;
    fs::remove_all(_scratch, ec);
    _scratch.clear();
  }
}

void LevelStage::Frames(int n) {
  for (int i = 0; i < n; ++i) Platform::Engine::Step(1.0f / 60.0f);
}

}  // namespace VelmoraApp

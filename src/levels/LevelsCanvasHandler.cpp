#include "levels/LevelsCanvasHandler.h"

#include "levels/LevelInventory.h"
#include "levels/LevelLoader.h"
#include "platform/audio/Audio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "services/CrossCanvas.h"
#include "services/PauseManager.h"
#include "services/Celebration.h"

namespace VelmoraLevels {

void LevelsCanvasHandler::Init(const std::vector<View::LevelItemView*>& views) {
  _views.assign(views.begin(), views.end());
}

void LevelsCanvasHandler::Init(std::shared_ptr<ILevelPaySource> paySource) { _paySource = std::move(paySource); }

void LevelsCanvasHandler::UpdateContentInteractable(const Platform::BigInteger& money) {
  for (auto& view : _views) {
    if (view && view->DataProvider()) view->SetInteractable(money >= view->DataProvider()->Price());
  }
}

void LevelsCanvasHandler::OnUnlockButtonClicked(View::LevelItemView& view) {
  if (!_paySource) throw Platform::NullReferenceException("The level screen has no pay source");
  const Data::IDataProvider* level = view.DataProvider();
  if (!level) throw Platform::NullReferenceException("The level row has no level");
  // A purchase is all or nothing: a level the store already holds (one bought past a gap in the
  // list) is given without payment, and coins are taken only once nothing can refuse the level.
  LevelInventory inventory;
  inventory.Load();
  if (!inventory.Contains(level->ID())) {
    if (!_paySource->TryPay(level->Price())) {
      Platform::Audio::Play(Platform::Sound::Refusal);
      return;
    }
    inventory.Add(level->ID());
    inventory.Save();
  }

  view.RenderUnlocked();
  Celebrate(view);
  for (std::size_t i = 0; i < _views.size(); ++i) {
    if (_views[i].Get() != &view) continue;
    if (i + 1 < _views.size() && _views[i + 1]) _views[i + 1]->RenderAviable();
    break;
  }
}

void LevelsCanvasHandler::Celebrate(const View::LevelItemView& view) {
  const auto* rect = view.gameObject().GetComponent<Platform::RectTransform>();
  const Platform::Vector2 centre = rect && rect->isLaidOut() ? rect->canvasRect().center() : Platform::Vector2(0.0f);
  VelmoraPresenter::Celebration::Play(centre);
}

void LevelsCanvasHandler::OnUnlockRefused(View::LevelItemView&) {
  ShowRefusal();  // the cross comes with the refusal sound
}

void LevelsCanvasHandler::OnSelectButtonClicked(View::LevelItemView& view) {
  const Data::IDataProvider* level = view.DataProvider();
  if (!level) throw Platform::NullReferenceException("The level row has no level");
  const std::string scenePath = level->GetSceneReference().ScenePath();  // the row goes with the scene
  // Checked before anything is touched: a refused level leaves the screen open over the same
  // restaurant, and the tap is answered like any refused tap.
  if (const std::string fault = Platform::SceneManager::CheckScene(scenePath); !fault.empty()) {
    Platform::Log::Error("Level '" + scenePath + "' is not opened: " + fault);
    ShowRefusal();
    return;
  }
  PauseManagerUtil::PauseManager::Unpause();
  LevelLoader* loader = LevelLoader::Instance();
  if (loader) loader->LoadLevel(scenePath);
}

void LevelsCanvasHandler::ShowRefusal() { VelmoraPresenter::CrossCanvas::CrossAtPointer(); }

}  // namespace VelmoraLevels

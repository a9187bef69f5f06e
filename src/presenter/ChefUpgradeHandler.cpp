/*
 * Builds the upgrade screen for one chef, wires its rows to purchases and tears the wiring down
 * when the screen closes. Init creates the cooking-time row and then one row per recipe, each
 * reading its data through a provider. Clicks on any row end in Buy, which charges the wallet and
 * runs the change passed to it. Recipe rows open in sequence, each waiting for the one before it
 * to reach its last level. Init pauses the world and OnCanvasClosed resumes it, so each opening
 * needs its close.
 */
#include "presenter/ChefUpgradeHandler.h"

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "presenter/CookTimeDataProvider.h"
#include "presenter/CookingTimePresenter.h"
#include "presenter/RecipeItemDataProvider.h"
#include "services/CrossCanvas.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

VelmoraCurrency::CurrencyPresenter& ChefUpgradeHandler::Wallet() const {
  if (!_currency) throw Platform::NullReferenceException("ChefUpgradeHandler has no wallet");
  return *_currency;
}

void ChefUpgradeHandler::Init(ChefPresenter& chefPresenter) {
  // Template and wallet are checked before any member changes, so a handler missing either throws
  // with its state untouched and the world still running.
  if (!_upgradeCanvas) throw Platform::NullReferenceException("ChefUpgradeHandler has no screen template");
  VelmoraCurrency::CurrencyPresenter& wallet = Wallet();

  _chefPresenter = &chefPresenter;
  _balance = wallet.Model().ValueChanged().Connect([this] { OnBalanceChanged(); });

  auto* canvas = Platform::InstantiateAs<VelmoraView::ChefUpgradeCanvas>(*_upgradeCanvas);
  if (!canvas) throw Platform::NullReferenceException("The upgrade screen template carries no ChefUpgradeCanvas");
  _canvas = canvas;
  const ChefPresenter::Metadata meta = chefPresenter.Meta();
  canvas->Init(meta.Name(), meta.Icon());
  _canvasClosed = canvas->Closed().Connect([this](VelmoraView::ChefUpgradeCanvas& closed) { OnCanvasClosed(closed); });

  VelmoraView::ICookTimeUpgradeView& cookTimeRow =
      canvas->CreateCookTimeUpgrade(std::make_shared<CookTimeDataProvider>(chefPresenter.CookingTime()));
  _cookTimeUpgradeView = &cookTimeRow;
  _cookTimeClick = cookTimeRow.UpgradeButtonClick().Connect([this](VelmoraView::ICookTimeUpgradeView& row) { OnCookTimeClicked(row); });
  // Drops the connections of an earlier screen's rows before new ones are added.
  _rowConnections.clear();
  _rowConnections.push_back(cookTimeRow.Refused().Connect(&CrossCanvas::CrossAtPointer));
  cookTimeRow.Render();

  canvas->CreateSpaceLine();

  _recipeViews.clear();
  for (const auto& recipe : chefPresenter.Recipes().AllItems()) {
    auto provider = std::make_shared<RecipeItemDataProvider>(recipe, chefPresenter);
    const RecipeItemMetadata metadata = chefPresenter.GetMetadata(recipe->ItemID());
    // Both stay empty when the recipe carries no food metadata; the row is still created.
    std::string icon;
    std::string name;
    if (metadata.FoodMeta) {
      icon = metadata.FoodMeta->Icon();
      name = metadata.FoodMeta->Name();
    }
    VelmoraView::IRecipeItemView& row = canvas->CreateRecipeItem(icon, name, provider);
    _rowConnections.push_back(row.UnlockButtonClicked().Connect([this](VelmoraView::IRecipeItemView& v) { OnUnlockClicked(v); }));
    _rowConnections.push_back(row.UpgradeButtonClicked().Connect([this](VelmoraView::IRecipeItemView& v) { OnUpgradeClicked(v); }));
    _rowConnections.push_back(row.FullUpgraded().Connect([this](VelmoraView::IRecipeItemView& v) { OnFullUpgraded(v); }));
    _rowConnections.push_back(row.Refused().Connect(&CrossCanvas::CrossAtPointer));
    // The first row opens, and a later one only if its predecessor is at its last level. With
    // recipes at max, level 1 and level 0, the first two rows render and the third is locked. The
    // test must come before emplace_back, or back() would be the row itself.
    const bool opens = _recipeViews.empty() || _recipeViews.back()->DataProvider().MaxLevelReached();
    _recipeViews.emplace_back(&row);
    if (opens) {
      row.Render();
    } else {
      row.RenderLocked();
    }
  }

  canvas->UpdateContentInteractable(wallet.Model().Value());
  _opened.Invoke();
  PauseManagerUtil::PauseManager::Pause();
}

void ChefUpgradeHandler::Buy(VelmoraView::IUpgradeItemView& view, const std::function<void()>& action) {
  // The price is taken before the action, because the provider quotes the next level and the
  // action raises the level. Reading it afterwards would charge for the wrong step.
  const Platform::BigInteger price = view.DataProvider().Price();
  Wallet().Model().Spend(price);
  action();
  Platform::Audio::Play(Platform::Sound::Purchase);
  view.Render();
  // A refresh set off by the payment ran before the action, so the rows are checked again against
  // the new level and its price.
  if (_canvas) _canvas->UpdateContentInteractable(Wallet().Model().Value());
}

void ChefUpgradeHandler::OnUnlockClicked(VelmoraView::IRecipeItemView& view) {
  // Capturing the row by reference holds because Buy runs the action before it returns.
  Buy(view, [this, &view] { _chefPresenter->Unlock(view.DataProvider().ItemID()); });
}

void ChefUpgradeHandler::OnUpgradeClicked(VelmoraView::IRecipeItemView& view) {
  Buy(view, [this, &view] { _chefPresenter->Upgrade(view.DataProvider().ItemID()); });
}

void ChefUpgradeHandler::OnCookTimeClicked(VelmoraView::ICookTimeUpgradeView& view) {
  Buy(view, [this] { _chefPresenter->CookingTime().Upgrade(); });
}

void ChefUpgradeHandler::OnFullUpgraded(VelmoraView::IRecipeItemView& view) {
  for (std::size_t i = 0; i < _recipeViews.size(); ++i) {
    if (_recipeViews[i].Get() != &view) continue;
    // Nothing opens after the last row, or while this row can still be upgraded. Of three rows,
    // finishing the first renders the second and leaves the third as it was.
    if (i + 1 >= _recipeViews.size() || !view.DataProvider().MaxLevelReached()) return;
    if (_recipeViews[i + 1]) _recipeViews[i + 1]->Render();
    return;
  }
}

void ChefUpgradeHandler::OnBalanceChanged() {
  if (_canvas) _canvas->UpdateContentInteractable(Wallet().Model().Value());
}

void ChefUpgradeHandler::OnCanvasClosed(VelmoraView::ChefUpgradeCanvas&) {
  // The chef and the connections are released before Closed is raised, so listeners find the
  // purchase wiring already gone. Unpause comes last, so they also run before this screen's pause
  // is lifted.
  _chefPresenter = nullptr;
  _balance.Reset();
  _canvasClosed.Reset();
  _rowConnections.clear();
  _cookTimeClick.Reset();
  _closed.Invoke();
  PauseManagerUtil::PauseManager::Unpause();
}

}  // namespace VelmoraPresenter

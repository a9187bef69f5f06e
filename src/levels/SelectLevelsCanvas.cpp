/*
 * Builds the level selection screen when it is enabled: it makes sure the first level is owned,
 * creates a row per level, wires the row events to a handler and gives that handler the rows. Init
 * comes afterwards with the pay source and pauses the world; closing unpauses it and destroys the
 * object.
 */
#include "levels/SelectLevelsCanvas.h"

#include "levels/LevelInventory.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/PauseManager.h"

namespace VelmoraLevels {

SelectLevelsCanvas::SelectLevelsCanvas(Settings settings)
    : _dataBase(std::move(settings.dataBase)),
      _viewTemplate(std::move(settings.viewTemplate)),
      _container(settings.container),
      _handlerRef(settings.handlerRef),
      _closeButton(settings.closeButton) {}

ISelectLevelsCanvasHandler& SelectLevelsCanvas::Handler() const {
  if (!_handler) throw Platform::NullReferenceException("The level screen has no handler");
  return *_handler;
}

void SelectLevelsCanvas::OnEnable() {
  // A component that does not implement the interface casts to null, and Handler() below then
  // throws before any row is made.
  _handler = dynamic_cast<ISelectLevelsCanvasHandler*>(_handlerRef.Get());
  if (!_dataBase || !_viewTemplate) throw Platform::NullReferenceException("The level screen has no levels or row template");
  ISelectLevelsCanvasHandler& handler = Handler();

  LevelInventory inventory;
  inventory.Load();
  // An empty inventory gets the database's first level, saved at once.
  if (inventory.Count() == 0) {
    inventory.Add(_dataBase->First().ID());
    inventory.Save();
  }

  _views.clear();
  _rowConnections.clear();
  // Set at the first level not owned; every later row is locked, even an owned one. With only the
  // first of three owned, the rows show unlocked, available, locked.
  bool pastBuyable = false;
  for (const Data::LevelData& level : _dataBase->Data()) {
    auto* row = Platform::InstantiateAs<View::LevelItemView>(*_viewTemplate, _container ? _container.Get() : &transform());
    if (!row) throw Platform::NullReferenceException("The level row template carries no LevelItemView");
    row->Init(level);
    // These lambdas hold the handler by reference, so the connections are kept and dropped in
    // OnDisable.
    _rowConnections.push_back(row->UnlockClicked().Connect([&handler](View::LevelItemView& v) { handler.OnUnlockButtonClicked(v); }));
    _rowConnections.push_back(row->SelectClicked().Connect([&handler](View::LevelItemView& v) { handler.OnSelectButtonClicked(v); }));
    _rowConnections.push_back(row->UnlockRefused().Connect([&handler](View::LevelItemView& v) { handler.OnUnlockRefused(v); }));
    if (pastBuyable) {
      row->RenderLocked();
    } else if (inventory.Contains(level.ID())) {
      row->RenderUnlocked();
    } else {
      row->RenderAviable();
      pastBuyable = true;
    }
    _views.push_back(row);
  }
  handler.Init(_views);
  if (_closeButton) _closeClick = _closeButton->onClick().Connect([this] { OnCloseButtonClicked(); });
}

void SelectLevelsCanvas::OnDisable() {
  _rowConnections.clear();
  _views.clear();
  _closeClick.Reset();
}

// Needs OnEnable to have run, since that is where the handler is resolved.
void SelectLevelsCanvas::Init(std::shared_ptr<ILevelPaySource> levelPaySource) {
  PauseManagerUtil::PauseManager::Pause();
  Handler().Init(std::move(levelPaySource));
}

void SelectLevelsCanvas::UpdateContentInteractable(const Platform::BigInteger& money) {
  Handler().UpdateContentInteractable(money);
}

void SelectLevelsCanvas::OnCloseButtonClicked() {
  PauseManagerUtil::PauseManager::Unpause();
  Platform::Destroy(&gameObject());
}

}  // namespace VelmoraLevels

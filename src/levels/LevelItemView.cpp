/*
 * Shows one level as a row and turns taps on its buttons into events of the row. Init ties the row
 * to a level, then one of the three Render methods sets the widgets for its state; the buyable and
 * bought ones read the level, so they need Init first. The clicks are connected only between
 * OnEnable and OnDisable. Widgets are optional: a missing one is skipped.
 */
#include "levels/LevelItemView.h"

#include "currency/BigIntegerExtention.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace VelmoraLevels::View {

namespace {
const Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

void SetButtonActive(const Platform::Ref<Platform::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}
void SetImageEnabled(const Platform::Ref<Platform::Image>& image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}
void SetTextEnabled(const Platform::Ref<Platform::Text>& text, bool enabled) {
  if (text) text->SetEnabled(enabled);
}
}  // namespace

// The name's colour is read here, before RenderLocked can paint the label black; without a label
// it is white.
LevelItemView::LevelItemView(const Settings& settings)
    : _icon(settings.icon),
      _name(settings.name),
      _price(settings.price),
      _lockedImage(settings.lockedImage),
      _youHereImage(settings.youHereImage),
      _youHereLabel(settings.youHereLabel),
      _lockMask(settings.lockMask),
      _unlockButton(settings.unlockButton),
      _selectButton(settings.selectButton),
      _nameColor(settings.name ? settings.name->color() : White) {}

// Turns use of the row before Init into an exception instead of a null dereference.
const Data::IDataProvider& LevelItemView::Level() const {
  if (!_dataProvider) throw Platform::NullReferenceException("The level row has no level");
  return *_dataProvider;
}

// Keeps only the address, so the provider must outlive its use by this row.
void LevelItemView::Init(const Data::IDataProvider& dataProvider) {
  _dataProvider = &dataProvider;
  if (_icon) _icon->SetSprite(dataProvider.Sprite());
  if (_name) _name->SetText(dataProvider.Name());
  if (_price) _price->SetText(VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(dataProvider.Price()));
}

bool LevelItemView::IsOpenScene() const {
  return Platform::SceneManager::ActiveScenePath() == Level().GetSceneReference().ScenePath();
}

void LevelItemView::RenderLocked() {
  SetButtonActive(_unlockButton, false);
  SetButtonActive(_selectButton, false);
  if (_icon) _icon->SetColor(Black);
  if (_name) {
    _name->SetColor(Black);
    _name->SetText(LockedName);
  }
  SetTextEnabled(_price, true);
  SetImageEnabled(_lockedImage, true);
  SetImageEnabled(_lockMask, true);
}

// The lock mask stays on, as the level is not bought yet. The name is set again because
// RenderLocked may have replaced it with LockedName.
void LevelItemView::RenderAviable() {
  SetButtonActive(_unlockButton, true);
  SetButtonActive(_selectButton, false);
  if (_icon) _icon->SetColor(White);
  if (_name) {
    _name->SetColor(_nameColor);
    _name->SetText(Level().Name());
  }
  SetTextEnabled(_price, true);
  SetImageEnabled(_lockedImage, false);
  SetImageEnabled(_lockMask, true);
}

void LevelItemView::RenderUnlocked() {
  // Asked first: without a level this throws before any widget has changed.
  const bool here = IsOpenScene();
  SetButtonActive(_unlockButton, false);
  // The level that is already open offers no enter button.
  SetButtonActive(_selectButton, !here);
  // Bought: nothing left to pay, and the name in full view.
  SetTextEnabled(_price, false);
  if (_name) {
    _name->SetColor(_nameColor);
    _name->SetText(Level().Name());
  }
  SetImageEnabled(_lockMask, false);
  if (here) {
    SetImageEnabled(_youHereImage, true);
    SetTextEnabled(_youHereLabel, true);
  }
}

// Touches the unlock button alone; entering a bought level is not affected.
void LevelItemView::SetInteractable(bool value) {
  if (_unlockButton) _unlockButton->SetInteractable(value);
}

// Each event passes the row itself, so one listener can serve many rows. The handlers capture
// `this`, and the connections are kept as members so that OnDisable can end them.
void LevelItemView::OnEnable() {
  if (_unlockButton) {
    _unlockClick = _unlockButton->onClick().Connect([this] { _unlockClicked.Invoke(*this); });
    _unlockRefusedClick = _unlockButton->onRefusedClick().Connect([this] { _unlockRefused.Invoke(*this); });
  }
  if (_selectButton) _selectClick = _selectButton->onClick().Connect([this] { _selectClicked.Invoke(*this); });
}

void LevelItemView::OnDisable() {
  _unlockClick.Reset();
  _unlockRefusedClick.Reset();
  _selectClick.Reset();
}

}  // namespace VelmoraLevels::View

/*
 * Shows one dish in one of three states (still to unlock, unlocked, fully upgraded) from its data
 * provider, or as unknown when the row is locked. Init has to supply the provider before Render,
 * which reads everything through it; RenderLocked uses fixed texts and needs none. Clicks travel
 * the other way: between OnEnable and OnDisable the buttons' events are passed on as the row's
 * own, and a tap on the lock button is answered here with the hint. A widget left null in the
 * settings is skipped.
 */
#include "view/RecipeItemView.h"

#include "currency/BigIntegerExtention.h"
#include "platform/core/Exceptions.h"

namespace VelmoraView {

namespace {
using VelmoraCurrency::Utils::BigIntegerExtention;
const Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};
const Platform::Color Faded{0.55f, 0.55f, 0.55f, 0.8f};  // a dish not yet on the menu
}  // namespace

RecipeItemView::RecipeItemView(const Settings& settings)
    : _icon(settings.icon),
      _name(settings.name),
      _costInfo(settings.costInfo),
      _level(settings.level),
      _unlockPrice(settings.unlockPrice),
      _upgradePrice(settings.upgradePrice),
      _differencePrice(settings.differencePrice),
      _completeGroup(settings.completeGroup),
      _lockGroup(settings.lockGroup),
      _unlockButton(settings.unlockButton),
      _upgradeButton(settings.upgradeButton),
      _lockButton(settings.lockButton),
      _lockHint(settings.lockHint) {}

// The name is only stored here and reaches its label in Render, so a row that goes straight to
// RenderLocked does not give it away.
void RecipeItemView::Init(const std::string& icon, const std::string& name,
                          std::shared_ptr<IRecipeItemDataProvider> dataProvider) {
  _savedName = name;
  if (_icon) _icon->SetSprite(icon);
  _dataProvider = std::move(dataProvider);
}

// Throws rather than returning null, so Render fails at its first line, before it has changed any
// widget.
const IRecipeItemDataProvider& RecipeItemView::DataProvider() const {
  if (!_dataProvider) throw Platform::NullReferenceException("The recipe row has no data provider");
  return *_dataProvider;
}

void RecipeItemView::SetText(const Platform::Ref<Platform::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void RecipeItemView::SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void RecipeItemView::Render() {
  const IRecipeItemDataProvider& data = DataProvider();
  // A dish still to unlock shows faded and as new; once paid it shows in colour with its level.
  const bool unlocked = data.IsUnlocked();
  // Also switches the earnings and level labels back on, in case the hint had hidden them.
  ShowLockHint(false);
  if (_icon) _icon->SetColor(unlocked ? White : Faded);
  SetText(_name, _savedName);
  SetText(_costInfo, BigIntegerExtention::FormatWithSuffix(data.RecipeCost()) + PieceSuffix);
  // The index counts from zero: index 0 of 5 levels reads "1/5".
  SetText(_level, unlocked ? std::to_string(data.CurrentLevelIndex() + 1) + "/" + std::to_string(data.LevelsCount())
                           : std::string(NewDishLevel));
  const std::string price = BigIntegerExtention::FormatWithSuffix(data.Price());
  SetText(_unlockPrice, price);
  SetText(_upgradePrice, price);
  // The gain is the next level's earnings less the present ones: 10 now and 15 next is a gain of
  // 5.
  SetText(_differencePrice,
          "+" + BigIntegerExtention::FormatWithSuffix(data.NextRecipeCost() - data.RecipeCost()) + PieceSuffix);
  // At the last level there is nothing more to gain: no "+0/piece".
  const bool lastLevel = data.CurrentLevelIndex() >= data.LevelsCount() - 1;
  if (_differencePrice) _differencePrice->SetEnabled(!lastLevel);

  Platform::Ref<Platform::GameObject> unlockObject(_unlockButton ? &_unlockButton->gameObject() : nullptr);
  Platform::Ref<Platform::GameObject> upgradeObject(_upgradeButton ? &_upgradeButton->gameObject() : nullptr);
  SetActive(unlockObject, !unlocked);
  SetActive(upgradeObject, unlocked);
  SetActive(_lockGroup, false);

  // Overrides the button states set just above. The event fires on each Render at the last level,
  // not only on reaching it, so listeners must bear repeats; it comes last, when the row is fully
  // drawn.
  if (lastLevel) {
    SetActive(unlockObject, false);
    SetActive(upgradeObject, false);
    SetActive(_completeGroup, true);
    _fullUpgraded.Invoke(*this);
  }
}

void RecipeItemView::RenderLocked() {
  if (_icon) _icon->SetColor(Black);
  SetText(_name, LockedName);
  SetText(_costInfo, LockedCost);
  SetText(_level, LockedLevel);
  if (_unlockButton) _unlockButton->gameObject().SetActive(false);
  if (_upgradeButton) _upgradeButton->gameObject().SetActive(false);
  SetActive(_lockGroup, true);
  // Closes a hint left open by an earlier tap, so that the question marks show again.
  ShowLockHint(false);
}

void RecipeItemView::ShowLockHint(bool shown) {
  if (_lockHint) _lockHint->SetEnabled(shown);
  // The hint takes the place of the unknown earnings and level.
  if (_costInfo) _costInfo->SetEnabled(!shown);
  if (_level) _level->SetEnabled(!shown);
}

// The lock button is left out, so a locked row can still explain itself while the price buttons
// are off.
void RecipeItemView::SetInteractable(bool value) {
  if (_unlockButton) _unlockButton->SetInteractable(value);
  if (_upgradeButton) _upgradeButton->SetInteractable(value);
}

// The handlers capture this, so the connections are kept in members for OnDisable to drop. Clicks
// tell listeners which row was meant; a refused click from either button raises one event without
// the row.
void RecipeItemView::OnEnable() {
  if (_upgradeButton) _upgradeClick = _upgradeButton->onClick().Connect([this] { _upgradeButtonClicked.Invoke(*this); });
  if (_unlockButton) _unlockClick = _unlockButton->onClick().Connect([this] { _unlockButtonClicked.Invoke(*this); });
  if (_upgradeButton) _upgradeRefused = _upgradeButton->onRefusedClick().Connect([this] { _refused.Invoke(); });
  if (_unlockButton) _unlockRefused = _unlockButton->onRefusedClick().Connect([this] { _refused.Invoke(); });
  if (_lockButton) _lockClick = _lockButton->onClick().Connect([this] { ShowLockHint(true); });
}

void RecipeItemView::OnDisable() {
  _upgradeClick.Reset();
  _unlockClick.Reset();
  _upgradeRefused.Reset();
  _unlockRefused.Reset();
  _lockClick.Reset();
}

}  // namespace VelmoraView

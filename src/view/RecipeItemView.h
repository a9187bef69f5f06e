#pragma once
// A recipe row of the chef upgrade screen: icon, name, what a piece earns, level, the unlock or upgrade
// button with its price, the gain of the next upgrade, and the locked and completed states.
#include <memory>
#include <string>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "view/EventButton.h"
#include "view/IRecipeItemView.h"

namespace VelmoraView {

class RecipeItemView : public Platform::Component, public IRecipeItemView {
public:
  static constexpr const char* PieceSuffix = "/piece";
  static constexpr const char* LockedName = "???";
  static constexpr const char* LockedCost = "?\?/piece";  // written so as not to read as a trigraph
  static constexpr const char* LockedLevel = "?/?";
  // What the buttons do, over their prices; what a recipe not yet on the menu shows as its level.
  static constexpr const char* UnlockCaption = "UNLOCK";
  static constexpr const char* UpgradeCaption = "UPGRADE";
  static constexpr const char* NewDishLevel = "New dish";
  // The answer to a tap on LOCKED: a row opens once the dish above it is fully upgraded.
  static constexpr const char* LockHint = "Fully upgrade the dish\nabove to unlock";  // two lines beside the button

  struct Settings {
    Platform::Image* icon = nullptr;
    Platform::Text* name = nullptr;
    Platform::Text* costInfo = nullptr;
    Platform::Text* level = nullptr;
    Platform::Text* unlockPrice = nullptr;
    Platform::Text* upgradePrice = nullptr;
    Platform::Text* differencePrice = nullptr;
    Platform::GameObject* completeGroup = nullptr;
    Platform::GameObject* lockGroup = nullptr;
    EventButton* unlockButton = nullptr;
    EventButton* upgradeButton = nullptr;
    Platform::Button* lockButton = nullptr;  // the LOCKED sign, tappable
    Platform::Text* lockHint = nullptr;      // shown when LOCKED is tapped
  };

  RecipeItemView() = default;
  explicit RecipeItemView(const Settings& settings);

  // Keeps the name for Render, shows the icon and keeps the provider.
  void Init(const std::string& icon, const std::string& name, std::shared_ptr<IRecipeItemDataProvider> dataProvider);

  const IRecipeItemDataProvider& DataProvider() const override;
  void Render() override;
  void RenderLocked() override;
  void SetInteractable(bool value) override;

  EventButton* UnlockButton() const { return _unlockButton.Get(); }
  EventButton* UpgradeButton() const { return _upgradeButton.Get(); }
  Platform::Button* LockButton() const { return _lockButton.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  static void SetText(const Platform::Ref<Platform::Text>& label, std::string text);
  static void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active);
  void ShowLockHint(bool shown);

  Platform::Ref<Platform::Image> _icon;
  Platform::Ref<Platform::Text> _name;
  Platform::Ref<Platform::Text> _costInfo;
  Platform::Ref<Platform::Text> _level;
  Platform::Ref<Platform::Text> _unlockPrice;
  Platform::Ref<Platform::Text> _upgradePrice;
  Platform::Ref<Platform::Text> _differencePrice;
  Platform::Ref<Platform::GameObject> _completeGroup;
  Platform::Ref<Platform::GameObject> _lockGroup;
  Platform::Ref<EventButton> _unlockButton;
  Platform::Ref<EventButton> _upgradeButton;
  Platform::Ref<Platform::Button> _lockButton;
  Platform::Ref<Platform::Text> _lockHint;
  std::shared_ptr<IRecipeItemDataProvider> _dataProvider;
  std::string _savedName;
  Platform::Connection _unlockClick;
  Platform::Connection _upgradeClick;
  Platform::Connection _unlockRefused;
  Platform::Connection _upgradeRefused;
  Platform::Connection _lockClick;
};

}  // namespace VelmoraView

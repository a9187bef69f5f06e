#pragma once
// The cooking-time row of the chef upgrade screen: dishes per second now, the price of the next
// upgrade, the gain in dishes per second, and the completed state at the last level.
#include <memory>
#include <string>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "view/EventButton.h"
#include "view/ICookTimeUpgradeView.h"

namespace VelmoraView {

class CookTimeUpgradeView : public Platform::Component, public ICookTimeUpgradeView {
public:
  static constexpr const char* PerSecondSuffix = "/sec";

  struct Settings {
    Platform::Text* timeInfo = nullptr;
    Platform::Text* price = nullptr;
    Platform::Text* difference = nullptr;
    Platform::GameObject* completeGroup = nullptr;
    EventButton* upgradeButton = nullptr;
  };

  CookTimeUpgradeView() = default;
  explicit CookTimeUpgradeView(const Settings& settings);

  void Init(std::shared_ptr<ICookTimeDataProvider> dataProvider) { _dataProvider = std::move(dataProvider); }

  const ICookTimeDataProvider& DataProvider() const override;
  void Render() override;
  void SetInteractable(bool value) override;

  EventButton* UpgradeButton() const { return _upgradeButton.Get(); }

  // A rate in dishes per second with exactly two decimals ("0.50").
  static std::string FormatRate(float perSecond);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<Platform::Text> _timeInfo;
  Platform::Ref<Platform::Text> _price;
  Platform::Ref<Platform::Text> _difference;
  Platform::Ref<Platform::GameObject> _completeGroup;
  Platform::Ref<EventButton> _upgradeButton;
  std::shared_ptr<ICookTimeDataProvider> _dataProvider;
  Platform::Connection _click;
  Platform::Connection _refusedClick;
};

}  // namespace VelmoraView

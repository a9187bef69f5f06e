#pragma once
// The host's upgrade screen: a tap on the host opens it over the floor, in the style of a chef's
// screen, with one row, its seating speed; a purchase pays first, then applies the next level of
// the host's pace, re-renders the row and refreshes what the balance affords. The world is paused
// while the screen is open.
#include <vector>
#include "currency/CurrencyPresenter.h"
#include "platform/core/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/HostPresenter.h"
#include "services/ScreenRaycaster.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/ICookTimeUpgradeView.h"

namespace VelmoraPresenter {

class HostUpgradeHandler : public Platform::Component {
public:
  static constexpr const char* Title = "Seating speed";

  HostUpgradeHandler() = default;
  // `upgradeCanvas`: the screen template; its root carries a ChefUpgradeCanvas.
  HostUpgradeHandler(ScreenRaycaster* raycaster, VelmoraCurrency::CurrencyPresenter* currency, Platform::PrefabPtr upgradeCanvas,
                     std::string name, std::string icon)
      : _raycaster(raycaster), _currency(currency), _upgradeCanvas(std::move(upgradeCanvas)), _name(std::move(name)),
        _icon(std::move(icon)) {}

  void Open(HostPresenter& host);
  VelmoraView::ChefUpgradeCanvas* Canvas() const { return _canvas.Get(); }
  bool IsOpen() const { return _canvas.IsLive(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnRaycasted(const std::vector<Platform::RaycastHit>& hits);
  void OnUpgradeClicked(VelmoraView::ICookTimeUpgradeView& view);
  void OnClosed();
  VelmoraCurrency::CurrencyPresenter& Wallet() const;

  Platform::Ref<ScreenRaycaster> _raycaster;
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  Platform::PrefabPtr _upgradeCanvas;
  std::string _name;
  std::string _icon;
  Platform::Ref<HostPresenter> _host;
  Platform::Ref<VelmoraView::ChefUpgradeCanvas> _canvas;
  Platform::Connection _raycasted;
  Platform::Connection _balance;
  Platform::Connection _closed;
  Platform::Connection _click;
  Platform::Connection _refused;
};

}  // namespace VelmoraPresenter

#pragma once
// Opens a chef's upgrade screen and runs its purchases: pay first, then apply, re-render the row and
// refresh which rows the balance affords. The world is paused while the screen is open.
#include <functional>
#include <vector>
#include "currency/CurrencyPresenter.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/ChefPresenter.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/ICookTimeUpgradeView.h"
#include "view/IRecipeItemView.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraPresenter {

class ChefUpgradeHandler : public Platform::Component {
public:
  ChefUpgradeHandler() = default;
  // `upgradeCanvas`: the screen template; its root carries a ChefUpgradeCanvas.
  ChefUpgradeHandler(VelmoraCurrency::CurrencyPresenter* currency, Platform::PrefabPtr upgradeCanvas)
      : _currency(currency), _upgradeCanvas(std::move(upgradeCanvas)) {}

  Platform::Sink<> Opened() { return _opened; }
  Platform::Sink<> Closed() { return _closed; }

  void Init(ChefPresenter& chefPresenter);

  // The open screen, or nullptr.
  VelmoraView::ChefUpgradeCanvas* Canvas() const { return _canvas.Get(); }
  bool IsOpen() const { return _canvas.IsLive(); }

private:
  void Buy(VelmoraView::IUpgradeItemView& view, const std::function<void()>& action);
  void OnUnlockClicked(VelmoraView::IRecipeItemView& view);
  void OnUpgradeClicked(VelmoraView::IRecipeItemView& view);
  void OnFullUpgraded(VelmoraView::IRecipeItemView& view);
  void OnCookTimeClicked(VelmoraView::ICookTimeUpgradeView& view);
  void OnBalanceChanged();
  void OnCanvasClosed(VelmoraView::ChefUpgradeCanvas& canvas);
  VelmoraCurrency::CurrencyPresenter& Wallet() const;

  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  Platform::PrefabPtr _upgradeCanvas;
  std::vector<Platform::Ref<VelmoraView::IRecipeItemView>> _recipeViews;
  Platform::Ref<VelmoraView::ICookTimeUpgradeView> _cookTimeUpgradeView;
  Platform::Ref<ChefPresenter> _chefPresenter;
  Platform::Ref<VelmoraView::ChefUpgradeCanvas> _canvas;

  Platform::Connection _balance;
  Platform::Connection _canvasClosed;
  Platform::Connection _cookTimeClick;
  std::vector<Platform::Connection> _rowConnections;
  Platform::Event<> _opened;
  Platform::Event<> _closed;
};

}  // namespace VelmoraPresenter

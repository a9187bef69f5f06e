#pragma once
// Tutorial view of a chef upgrade: an arrow over the chef while the upgrade is affordable, and a
// highlight over the upgrade button when the upgrade screen opens with the upgrade affordable. The
// hints react to the next change of the wallet or the next opening of the screen, not at once; a
// screen already open when the stage starts counts as opening then. While the stage runs, an open
// screen takes purchases only on the stage's row, so a tap elsewhere spends nothing.
#include "currency/CurrencyPresenter.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/FirstChefTracker.h"
#include "tutorial/ITutorialStageView.h"
#include "view/ChefTutorialCanvas.h"

namespace VelmoraPresenter {

class ChefUpgradeTutorialView : public Platform::Component, public VelmoraTutorial::ITutorialStageView {
public:
  struct Settings {
    Platform::PrefabPtr maskCanvasTemplate;  // root carries a ChefTutorialCanvas
    Platform::PrefabPtr arrowTemplate;
    Platform::Transform* arrowRoot = nullptr;
    ChefUpgradeHandler* chefUpgradeMediator = nullptr;
    ChefPresenterInitialization* chefInitialization = nullptr;
    VelmoraCurrency::CurrencyPresenter* currencyPresenter = nullptr;
  };

  ChefUpgradeTutorialView() = default;
  explicit ChefUpgradeTutorialView(const Settings& settings);

  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate(float) override {}
  void OnEnd() override;

  Platform::GameObject* Arrow() const { return _arrowInstance.Get(); }
  VelmoraView::ChefTutorialCanvas* Overlay() const { return _maskCanvasInstance.Get(); }
  ChefPresenter* Chef() const { return _chef.Chef(); }

protected:
  virtual bool CanBuyUpgrade(ChefPresenter& chef, const Platform::BigInteger& currencyValue) const = 0;
  virtual void OnInstantialte(VelmoraView::ChefTutorialCanvas& canvas) = 0;
  // The row of the upgrade screen this stage asks for.
  virtual const VelmoraView::IUpgradeItemView* StageRow(const VelmoraView::ChefUpgradeCanvas& screen) const = 0;

  void OnEnable() override { _chef.Subscribe(); }
  void OnDisable() override { _chef.Unsubscribe(); }

private:
  void OnCurrencyValueChanged();
  void OnUpgradeOpened();
  void OnUpgradeClosed();
  bool Affordable() const;
  void DestroyArrow();
  void DestroyOverlay();

  Platform::PrefabPtr _maskCanvasTemplate;
  Platform::PrefabPtr _arrowTemplate;
  Platform::Ref<Platform::Transform> _arrowRoot;
  Platform::Ref<ChefUpgradeHandler> _chefUpgradeMediator;
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currencyPresenter;
  FirstChefTracker _chef;
  Platform::Ref<VelmoraView::ChefTutorialCanvas> _maskCanvasInstance;
  Platform::Ref<Platform::GameObject> _arrowInstance;
  Platform::Connection _valueChanged;
  Platform::Connection _opened;
  Platform::Connection _closed;
};

// Hints the first upgrade of the chef's first recipe.
class ChefFoodUpgradeTutorialView : public ChefUpgradeTutorialView {
public:
  using ChefUpgradeTutorialView::ChefUpgradeTutorialView;

protected:
  bool CanBuyUpgrade(ChefPresenter& chef, const Platform::BigInteger& currencyValue) const override;
  void OnInstantialte(VelmoraView::ChefTutorialCanvas& canvas) override { canvas.BindFoodSlot(); }
  const VelmoraView::IUpgradeItemView* StageRow(const VelmoraView::ChefUpgradeCanvas& screen) const override {
    return screen.FirstRecipeRow();
  }
};

// Hints the first cooking-time upgrade of the chef.
class ChefCookTimeTotorialUpgradeView : public ChefUpgradeTutorialView {
public:
  using ChefUpgradeTutorialView::ChefUpgradeTutorialView;

protected:
  bool CanBuyUpgrade(ChefPresenter& chef, const Platform::BigInteger& currencyValue) const override;
  void OnInstantialte(VelmoraView::ChefTutorialCanvas& canvas) override { canvas.BindCookTimeUpgrade(); }
  const VelmoraView::IUpgradeItemView* StageRow(const VelmoraView::ChefUpgradeCanvas& screen) const override {
    return screen.CookTimeRow();
  }
};

}  // namespace VelmoraPresenter

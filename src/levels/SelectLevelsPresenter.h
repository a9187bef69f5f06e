#pragma once
// The level selection button of a level scene: revealed by its animator once enough of the floor is
// bought, calling attention while the wallet holds a designer-set amount, and opening the screen.
// The show rule is looked at on every wallet change and also whenever a chair zone is bought or
// restored, so the button is there from the first frame after a restart, not from the next coin.
#include "currency/CurrencyPresenter.h"
#include "currency/SerializableBigInteger.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "presenter/LevelProgress.h"

namespace VelmoraPresenter {

class SelectLevelsPresenter : public Platform::Component {
public:
  static constexpr const char* ShowButtonTrigger = "Show";
  static constexpr const char* AttentionParameter = "Attention";

  struct Settings {
    float progressToShow = 0.5f;
    VelmoraCurrency::Utils::SerializableBigInteger costToAttentionButton;
    LevelProgress* progress = nullptr;
    VelmoraCurrency::CurrencyPresenter* currency = nullptr;
    Platform::PrefabPtr canvasTemplate;  // root carries a SelectLevelsCanvas
    Platform::Button* openLevelsButton = nullptr;
    Platform::Animator* buttonAnimator = nullptr;
  };

  SelectLevelsPresenter() = default;
  explicit SelectLevelsPresenter(Settings settings);

  void OnOpenLevelButtonClick();
  void OnCurrencyChanged();

  VelmoraLevels::SelectLevelsCanvas* CanvasInstance() const { return _canvasInstance.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  float _progressToShow = 0.5f;
  VelmoraCurrency::Utils::SerializableBigInteger _costToAttentionButton;
  Platform::Ref<LevelProgress> _progress;
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  Platform::PrefabPtr _canvasTemplate;
  Platform::Ref<Platform::Button> _openLevelsButton;
  Platform::Ref<Platform::Animator> _buttonAnimator;
  Platform::Ref<VelmoraLevels::SelectLevelsCanvas> _canvasInstance;
  Platform::Connection _click;
  Platform::Connection _valueChanged;
  Platform::Connection _chairCountChanged;
};

}  // namespace VelmoraPresenter

/*
 * Drives the button that opens the level screen. Wallet and chair count changes both lead to
 * OnCurrencyChanged, which refreshes an open screen and the button's animator; a click creates the
 * screen and gives it a pay source on the same wallet model.
 */
#include "levels/SelectLevelsPresenter.h"

#include <memory>

#include "levels/CurrencyLevelPaySource.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

SelectLevelsPresenter::SelectLevelsPresenter(Settings settings)
    : _progressToShow(settings.progressToShow),
      _costToAttentionButton(std::move(settings.costToAttentionButton)),
      _progress(settings.progress),
      _currency(settings.currency),
      _canvasTemplate(std::move(settings.canvasTemplate)),
      _openLevelsButton(settings.openLevelsButton),
      _buttonAnimator(settings.buttonAnimator) {
  // Designer values are checked when they are set: a bad amount is logged and becomes 0.
  _costToAttentionButton.Validate();
}

void SelectLevelsPresenter::OnEnable() {
  // Checked up front because the callbacks below use the wallet without testing it.
  if (!_currency) throw Platform::NullReferenceException("SelectLevelsPresenter has no wallet");
  if (_openLevelsButton) _click = _openLevelsButton->onClick().Connect([this] { OnOpenLevelButtonClick(); });
  _valueChanged = _currency->Model().ValueChanged().Connect([this] { OnCurrencyChanged(); });
  if (_progress) _chairCountChanged = _progress->ChairCountChanged().Connect([this] { OnCurrencyChanged(); });
  // Sets the starting state without waiting for an event.
  OnCurrencyChanged();
}

void SelectLevelsPresenter::OnDisable() {
  _click.Reset();
  _valueChanged.Reset();
  _chairCountChanged.Reset();
}

void SelectLevelsPresenter::OnCurrencyChanged() {
  const Platform::BigInteger& value = _currency->Model().Value();
  // The screen destroys itself on closing, so the reference may have gone dead since it was
  // opened.
  if (_canvasInstance.IsLive()) _canvasInstance->UpdateContentInteractable(value);
  if (_buttonAnimator) {
    // The bound is inclusive: with the default 0.5, exactly half is enough. The trigger is set
    // again on each later change while that holds.
    if (_progress && _progress->ChairProgress() >= _progressToShow) _buttonAnimator->SetTrigger(ShowButtonTrigger);
    _buttonAnimator->SetBool(AttentionParameter, value >= _costToAttentionButton.BigInteger());
  }
}

void SelectLevelsPresenter::OnOpenLevelButtonClick() {
  if (!_canvasTemplate) throw Platform::NullReferenceException("SelectLevelsPresenter has no screen template");
  auto* canvas = Platform::InstantiateAs<VelmoraLevels::SelectLevelsCanvas>(*_canvasTemplate);
  if (!canvas) throw Platform::NullReferenceException("The level screen template carries no SelectLevelsCanvas");
  _canvasInstance = canvas;
  canvas->Init(std::make_shared<VelmoraLevels::CurrencyLevelPaySource>(_currency->SharedModel()));
  // Pushed by hand after Init, as opening the screen changes no balance and so raises no wallet
  // event.
  canvas->UpdateContentInteractable(_currency->Model().Value());
}

}  // namespace VelmoraPresenter

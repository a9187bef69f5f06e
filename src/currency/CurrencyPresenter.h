#pragma once
// The wallet on the level: creates and loads the balance (a new player starts with 30 coins), saves
// and shows every change while it is enabled.
#include <memory>
#include <string>
#include "currency/Currency.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraCurrency {

class CurrencyView;

class CurrencyPresenter : public Platform::Component {
public:
  static constexpr int StartCoins = 30;

  CurrencyPresenter() = default;
  CurrencyPresenter(std::string currencyID, CurrencyView* view);

  Currency& Model() const;
  const std::shared_ptr<Currency>& SharedModel() const { return _currency; }

  // Adds an amount typed in the suffix form (5k, 2M); the parse errors reach the caller.
  void Add(const std::string& value);
  void PlayNoMoneyEffect();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnValueChanged();

  std::string _currencyID;
  Platform::Ref<CurrencyView> _view;
  std::shared_ptr<Currency> _currency;
  Platform::Connection _valueChanged;
};

}  // namespace VelmoraCurrency

#include "currency/CurrencyPresenter.h"

#include "currency/BigIntegerExtention.h"
#include "currency/CurrencyView.h"
#include "currency/WalletStore.h"
#include "platform/core/Exceptions.h"

namespace VelmoraCurrency {

CurrencyPresenter::CurrencyPresenter(std::string currencyID, CurrencyView* view)
    : _currencyID(std::move(currencyID)), _view(view) {}

void CurrencyPresenter::Awake() {
  _currency = std::make_shared<Currency>(_currencyID, std::make_shared<WalletStore>());
  _currency->Load();
  // A new player, or one whose wallet is empty, gets the start coins. Nobody listens yet, so the top-up
  // is stored with the next change of the balance.
  if (_currency->Value() == Platform::BigInteger(0)) _currency->Add(Platform::BigInteger(StartCoins));
  if (_view) _view->Render(_currency->Value());
}

void CurrencyPresenter::OnEnable() {
  _valueChanged = Model().ValueChanged().Connect([this]() { OnValueChanged(); });
}

void CurrencyPresenter::OnDisable() { _valueChanged.Reset(); }

Currency& CurrencyPresenter::Model() const {
  if (!_currency) throw Platform::NullReferenceException("The wallet has not been created");
  return *_currency;
}

void CurrencyPresenter::Add(const std::string& value) {
  Model().Add(Utils::BigIntegerExtention::ToBigIntegerFromSuffixFormat(value));
}

void CurrencyPresenter::PlayNoMoneyEffect() {
  if (_view) _view->NoMoneyPunch();
}

void CurrencyPresenter::OnValueChanged() {
  _currency->Save();
  if (_view) _view->Render(_currency->Value());
}

}  // namespace VelmoraCurrency

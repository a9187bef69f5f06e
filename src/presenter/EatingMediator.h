#pragma once
// The eating flow of one chair: seats the bound guest, takes the first passing dish the guest accepts
// off the belt, lets the guest eat it for five seconds (not counting a pause), pays the dish's price
// times the guest's pay rate into the wallet, and frees the chair after the guest's last dish.
#include "currency/CurrencyPresenter.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenter.h"
#include "presenter/FoodPresenter.h"
#include "presenter/ITablePresenterProvider.h"
#include "presenter/Trigger.h"
#include "view/GuestAnimation.h"
#include "view/PayEffect.h"

namespace VelmoraPresenter {

class GuestPayer;
class GuestPresenter;
class RequiredFoodsPresenter;

class EatingMediator : public Platform::Component {
public:
  static constexpr float EatTime = 5.0f;

  struct Settings {
    ChairPresenter* selfChair = nullptr;
    Trigger* foodTrigger = nullptr;
    VelmoraView::PayEffect* payEffect = nullptr;
    Platform::Transform* foodContainer = nullptr;
  };

  EatingMediator() = default;
  explicit EatingMediator(Settings settings);

  void Init(ITablePresenterProvider* table, VelmoraCurrency::CurrencyPresenter* currency);

  // Handlers: a collider entered the food trigger; the chair accepted a guest; the guest ate its last.
  void Eat(Platform::Collider& other);
  void OnChairBinded(GuestPresenter& guest);
  void OnGuestEndEating(GuestPresenter& guest);

  GuestPresenter* Guest() const;
  bool IsEating() const { return static_cast<bool>(_eatingFood); }
  Trigger& FoodTrigger() const { return *_foodTrigger; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Coroutine EatDelay(float delay);
  void Payment();

  Platform::Ref<ChairPresenter> _selfChair;
  Platform::Ref<Trigger> _foodTrigger;
  Platform::Ref<VelmoraView::PayEffect> _payEffect;
  Platform::Ref<Platform::Transform> _foodContainer;
  Platform::Ref<ITablePresenterProvider> _table;
  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  Platform::Ref<GuestPresenter> _guest;

  // The dish being eaten and what of the guest the meal uses.
  Platform::Ref<FoodPresenter> _eatingFood;
  Platform::Ref<GuestPayer> _payer;
  Platform::Ref<VelmoraView::GuestAnimation> _animation;
  Platform::Ref<RequiredFoodsPresenter> _requiredFoods;

  Platform::Connection _enter;
  Platform::Connection _binded;
  Platform::Connection _endEating;
};

}  // namespace VelmoraPresenter

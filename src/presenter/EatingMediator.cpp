/*
 * Runs the meals of one chair as a chain of events. A bound guest is told to sit, and the food
 * trigger opens when SitDown calls back; a collider entering it reaches Eat, which takes an
 * accepted dish off the table and starts EatDelay, and Payment settles the meal. The trigger is
 * the gate of this cycle: it is shut in Init, during a meal and when the guest ends eating. Init
 * must supply the table and the currency before a meal can run.
 */
#include "presenter/EatingMediator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/RequiredFoodsPresenter.h"
#include "presenter/TablePresenter.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

namespace {

// Whether the dish rides on the table (a dish still at a chef's counter, or already taken, is not).
bool IsOnTable(const TablePresenter& table, const FoodPresenter& food) {
  for (const auto& onTable : table.FoodPresenters()) {
    if (onTable.Get() == &food) return true;
  }
  return false;
}

}  // namespace

EatingMediator::EatingMediator(Settings settings)
    : _selfChair(settings.selfChair),
      _foodTrigger(settings.foodTrigger),
      _payEffect(settings.payEffect),
      _foodContainer(settings.foodContainer) {}

void EatingMediator::Init(ITablePresenterProvider* table, VelmoraCurrency::CurrencyPresenter* currency) {
  _table = table;
  _currency = currency;
  if (_foodTrigger) _foodTrigger->Disable();
}

GuestPresenter* EatingMediator::Guest() const { return _guest.Get(); }

void EatingMediator::OnEnable() {
  if (_foodTrigger) _enter = _foodTrigger->Enter().Connect([this](Platform::Collider& other) { Eat(other); });
  if (_selfChair) _binded = _selfChair->Binded().Connect([this](GuestPresenter& guest) { OnChairBinded(guest); });
}

void EatingMediator::OnDisable() {
  _enter.Reset();
  _binded.Reset();
}

void EatingMediator::OnChairBinded(GuestPresenter& guest) {
  _guest = &guest;
  guest.SitDown(transform(), [this] {
    if (_foodTrigger) _foodTrigger->Enable();
  });
  _endEating = guest.EndEating().Connect([this](GuestPresenter& g) { OnGuestEndEating(g); });
}

void EatingMediator::Eat(Platform::Collider& other) {
  FoodPresenter* food = other.gameObject().GetComponent<FoodPresenter>();
  // A dish without food is turned away before the chair is asked, since reading the cost or ID of
  // such a dish throws.
  if (!food || !food->HasFood() || !_selfChair->CanServe(*food)) return;
  TablePresenter* table = _table ? _table->Active() : nullptr;
  if (!table || !IsOnTable(*table, *food)) return;
  GuestPresenter* guest = _guest.Get();
  if (!guest) return;

  // Shutting the trigger first keeps a second dish from starting a meal during this one; Payment
  // opens it again.
  _foodTrigger->Disable();
  table->Remove(*food);
  _payer = guest->GetComponentInChildren<GuestPayer>(true);
  _animation = guest->GetComponentInChildren<VelmoraView::GuestAnimation>(true);
  _requiredFoods = guest->GetComponentInChildren<RequiredFoodsPresenter>(true);
  if (_animation) _animation->StartEat();

  Platform::Transform& dish = food->transform();
  // A tween still moving the dish is killed first, or it would compete with the move to the new
  // parent's origin below.
  Platform::Tween::Kill(dish);
  dish.SetParent(_foodContainer ? _foodContainer.Get() : &transform(), true);
  Platform::Tween::LocalMove(dish, Platform::Vector3(0.0f), 0.2f);
  _eatingFood = food;
  StartCoroutine(EatDelay(EatTime));
}

Platform::Coroutine EatingMediator::EatDelay(float delay) {
  float remaining = delay;
  while (remaining > 0.0f) {
    // A pause leaves the remaining time as it is, while the loop keeps running each frame.
    if (!PauseManagerUtil::PauseManager::IsPaused()) remaining -= Platform::Time::deltaTime();
    // The timer gets the eaten share: with a delay of 5 and 2 seconds remaining it is 1 - 2/5 =
    // 0.6. The last step can go slightly above 1, as remaining may drop below zero.
    if (RequiredFoodsPresenter* presenter = _requiredFoods.Get()) presenter->UpdateTimer(1.0f - remaining / delay);
    co_await Platform::NextFrame{};
  }
  Payment();
}

void EatingMediator::Payment() {
  FoodPresenter* food = _eatingFood.Get();
  // Cleared early, so IsEating already answers false during the calls below.
  _eatingFood = nullptr;
  if (VelmoraView::GuestAnimation* animation = _animation.Get()) animation->EndEat();
  // Opened before Serve: if serving ends the guest's stay at once, OnGuestEndEating shuts the
  // trigger again, and opening it afterwards would undo that.
  _foodTrigger->Enable();
  if (!food) return;
  _selfChair->Serve(*food);
  // Without a payer the rate is 1, so a dish costing 30 pays 30; a rate of 2 pays 60.
  const int rate = _payer ? _payer->PayRate() : 1;
  const Platform::BigInteger amount = food->CurrentCost() * Platform::BigInteger(rate);
  _currency->Model().Add(amount);
  if (_payEffect) _payEffect->Play(amount);
  Platform::Destroy(&food->gameObject());
}

void EatingMediator::OnGuestEndEating(GuestPresenter& guest) {
  (void)guest;
  _guest = nullptr;
  _endEating.Reset();
  _selfChair->Free();
  _foodTrigger->Disable();
}

}  // namespace VelmoraPresenter

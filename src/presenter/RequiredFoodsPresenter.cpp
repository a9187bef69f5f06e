/*
 * Turns the guest's events into calls on the view. Enabling subscribes and disabling drops the
 * connections; without a guest nothing is connected. Initialization chooses what the bubble
 * displays and leaves it hidden until the guest sits down.
 */
#include "presenter/RequiredFoodsPresenter.h"

#include "presenter/GuestPresenter.h"

namespace VelmoraPresenter {

RequiredFoodsPresenter::RequiredFoodsPresenter(GuestPresenter* guest, VelmoraView::RequiredFoodsView* view)
    : _guest(guest), _view(view) {}

void RequiredFoodsPresenter::OnEnable() {
  GuestPresenter* guest = _guest.Get();
  if (!guest) return;
  _initialized = guest->Initialized().Connect([this] { OnInitialized(); });
  _satDown = guest->SatDown().Connect([this](Platform::Transform&) { OnSatDown(); });
  _eating = guest->Eating().Connect([this](GuestPresenter&) { OnEating(); });
}

void RequiredFoodsPresenter::OnDisable() {
  _initialized.Reset();
  _satDown.Reset();
  _eating.Reset();
  _endEating.Reset();
}

void RequiredFoodsPresenter::UpdateTimer(float normalizedValue) {
  if (_view) _view->UpdateTimer(normalizedValue);
}

void RequiredFoodsPresenter::OnInitialized() {
  GuestPresenter& guest = *_guest;
  const RecipeItemMetadata& food = guest.RequiredFood();
  // An empty item ID means no particular dish is required, so the bubble gets a number instead of
  // an icon. A dish without metadata passes an empty icon string.
  if (food.ItemID.empty()) {
    _view->Init(guest.TargetFoodCount());
  } else {
    _view->Init(food.FoodMeta ? food.FoodMeta->Icon() : std::string());
  }
  _endEating = guest.EndEating().Connect([this](GuestPresenter&) { OnEndEating(); });
  _view->Hide();
}

void RequiredFoodsPresenter::OnSatDown() { _view->Show(); }

void RequiredFoodsPresenter::OnEating() {
  GuestPresenter& guest = *_guest;
  // The view receives what is left, not what was eaten: a target of 3 with 1 eaten gives 2.
  _view->UpdateFoodCount(guest.TargetFoodCount() - guest.EatenFoodCount());
}

void RequiredFoodsPresenter::OnEndEating() { _view->Hide(); }

}  // namespace VelmoraPresenter

/*
 * Keeps three records of the dishes in step: the belt, the storage of item IDs and the list of
 * dish references. Adding goes to the belt first, then the storage, then the list, so a refusal at
 * one stage leaves the later ones untouched. Awake must have created the storage before a dish is
 * added or removed.
 */
#include "presenter/TablePresenter.h"

#include "platform/audio/Audio.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

TablePresenter::TablePresenter(int capacity, VelmoraView::TableStripMovement* stripMovement)
    : _capacity(capacity < 1 ? 1 : capacity), _stripMovement(stripMovement) {}

void TablePresenter::Awake() {
  _foods.clear();
  _foods.reserve(static_cast<std::size_t>(_capacity));
  _storage = std::make_unique<VelmoraModel::FoodStorage>(_capacity);
  Strip().Init(_capacity);
}

VelmoraView::TableStripMovement& TablePresenter::Strip() const {
  if (!_stripMovement) throw Platform::NullReferenceException("The table has no belt");
  return *_stripMovement;
}

const std::vector<std::string>& TablePresenter::Foods() const {
  static const std::vector<std::string> none;
  // Before Awake there is no storage, so callers get a shared empty list, which is static because
  // a reference to it is returned.
  return _storage ? _storage->Foods() : none;
}

void TablePresenter::Register(FoodPresenter& food) {
  try {
    _storage->Add(food.GUID());
  } catch (...) {
    // Keep the belt and the storage in step: a dish the storage refuses does not stay on the belt.
    Strip().Remove(food.transform());
    // Rethrown so that the caller learns of the refusal; the list below has not been touched yet.
    throw;
  }
  _foods.emplace_back(&food);
}

bool TablePresenter::TryAdd(FoodPresenter& food) {
  if (!Strip().TryAddByDistance(food.transform())) return false;
  Register(food);
  Platform::Audio::Play(Platform::Sound::DishPlaced);
  return true;
}

void TablePresenter::AddForce(FoodPresenter& food) {
  Strip().AddForce(food.transform());
  Register(food);
}

void TablePresenter::Remove(FoodPresenter& food) {
  // The belt goes first: if it throws for an unknown dish, the list and the storage stay as they
  // were.
  Strip().Remove(food.transform());
  for (auto it = _foods.begin(); it != _foods.end(); ++it) {
    if (it->Get() == &food) {
      _foods.erase(it);
      break;
    }
  }
  _storage->Remove(food.GUID());
}

void TablePresenter::TransitTo(TablePresenter& other) {
  // Walks backwards because Remove erases from _foods during the loop, which leaves the lower
  // indices valid. Dishes A, B, C therefore arrive as C, B, A. References whose dish is gone are
  // dropped instead of moved.
  for (std::size_t i = _foods.size(); i-- > 0;) {
    FoodPresenter* food = _foods[i].Get();
    if (!food) {
      _foods.erase(_foods.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Remove(*food);
    other.AddForce(*food);
  }
}

void TablePresenter::Show() { gameObject().SetActive(true); }

void TablePresenter::Hide() { gameObject().SetActive(false); }

}  // namespace VelmoraPresenter

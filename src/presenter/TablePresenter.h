#pragma once
// One conveyor table: its belt with a capacity, the dishes riding on it and their item IDs.
// The dish list and the storage hold exactly the dishes bound to the belt's slots.
#include <memory>
#include <string>
#include <vector>
#include "model/FoodStorage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/FoodPresenter.h"
#include "view/TableStripMovement.h"

namespace VelmoraPresenter {

class TablePresenter : public Platform::Component {
public:
  TablePresenter() = default;
  TablePresenter(int capacity, VelmoraView::TableStripMovement* stripMovement);

  int Capacity() const { return _capacity; }
  // The item IDs of the dishes on the belt, in the order added.
  const std::vector<std::string>& Foods() const;
  // The dishes themselves, in the order added.
  const std::vector<Platform::Ref<FoodPresenter>>& FoodPresenters() const { return _foods; }

  // Puts the dish on a free slot within reach; false (nothing changes) when there is none.
  bool TryAdd(FoodPresenter& food);
  // Puts the dish on the nearest free slot at any distance ("Can't add item to strip" when full).
  void AddForce(FoodPresenter& food);
  // Takes the dish off the belt ("Item not found" when it is not on it).
  void Remove(FoodPresenter& food);
  // Moves every dish, last added first, onto the other table.
  void TransitTo(TablePresenter& other);

  void Show();
  void Hide();

protected:
  void Awake() override;

private:
  void Register(FoodPresenter& food);
  VelmoraView::TableStripMovement& Strip() const;

  int _capacity = 1;
  Platform::Ref<VelmoraView::TableStripMovement> _stripMovement;
  std::vector<Platform::Ref<FoodPresenter>> _foods;
  std::unique_ptr<VelmoraModel::FoodStorage> _storage;
};

}  // namespace VelmoraPresenter

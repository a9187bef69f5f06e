/*
 * Keeps an index into an ordered list of tables and moves it forward one step at a time. The
 * constructor rejects missing tables and shrinking capacities, Awake shows the first table and
 * hides the rest, and MoveNext hands the dishes to the following table.
 */
#include "presenter/TableParts.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

void TableParts::ValidateCapacities(const std::vector<int>& capacities) {
  // Equal neighbours pass: 4, 4, 6 is accepted, while 6, 4 throws. An empty or single-entry list
  // has nothing to compare.
  for (std::size_t i = 1; i < capacities.size(); ++i) {
    if (capacities[i] < capacities[i - 1]) throw Platform::ArgumentOutOfRangeException("Wrong capacity");
  }
}

TableParts::TableParts(std::vector<TablePresenter*> parts) {
  std::vector<int> capacities;
  for (TablePresenter* part : parts) {
    if (!part) throw Platform::NullReferenceException("A table part is missing");
    capacities.push_back(part->Capacity());
    _parts.emplace_back(part);
  }
  ValidateCapacities(capacities);
}

void TableParts::Awake() {
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    if (i == 0) {
      _parts[i]->Show();
    } else {
      _parts[i]->Hide();
    }
  }
}

TablePresenter* TableParts::Active() const {
  if (_parts.empty()) return nullptr;
  return _parts[static_cast<std::size_t>(_currentPart)].Get();
}

void TableParts::MoveNext() {
  if (_currentPart + 1 >= static_cast<int>(_parts.size())) {
    throw Platform::InvalidOperationException("Operation is not valid due to the current state of the object.");
  }
  TablePresenter& current = *_parts[static_cast<std::size_t>(_currentPart)];
  TablePresenter& next = *_parts[static_cast<std::size_t>(_currentPart + 1)];
  next.Show();
  current.Hide();
  current.TransitTo(next);
  // Advanced last, so an exception during the transfer leaves Active() on the old table.
  ++_currentPart;
}

}  // namespace VelmoraPresenter

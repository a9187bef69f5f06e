#pragma once
// The level's conveyor tables in upgrade order; one is shown at a time and it only ever advances.
#include <vector>
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ITablePresenterProvider.h"
#include "presenter/TablePresenter.h"

namespace VelmoraPresenter {

class TableParts : public Platform::Component, public ITablePresenterProvider {
public:
  TableParts() = default;
  // "Wrong capacity" (ArgumentOutOfRangeException) when a part holds less than the one before it.
  explicit TableParts(std::vector<TablePresenter*> parts);

  TablePresenter* Active() const override;
  int CurrentPart() const { return _currentPart; }
  int PartCount() const { return static_cast<int>(_parts.size()); }
  // The table of that part (0 .. PartCount() - 1), shown or not.
  TablePresenter* Part(int index) const { return _parts.at(static_cast<std::size_t>(index)).Get(); }

  // Shows the next table, hides the current one and moves the dishes over. On the last table an
  // InvalidOperationException, and nothing changes.
  void MoveNext();

  // The designer check of the part capacities.
  static void ValidateCapacities(const std::vector<int>& capacities);

protected:
  void Awake() override;

private:
  std::vector<Platform::Ref<TablePresenter>> _parts;
  int _currentPart = 0;
};

}  // namespace VelmoraPresenter

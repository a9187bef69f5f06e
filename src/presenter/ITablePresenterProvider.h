#pragma once
// Who answers "which conveyor table takes and gives dishes now".
namespace VelmoraPresenter {

class TablePresenter;

class ITablePresenterProvider {
public:
  virtual ~ITablePresenterProvider() = default;
  virtual TablePresenter* Active() const = 0;
};

}  // namespace VelmoraPresenter

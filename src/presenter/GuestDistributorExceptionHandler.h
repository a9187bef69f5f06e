#pragma once
// Answers a refused seating: a red cross at the tap, and for a chair outside the guest's group a
// shake of the guest's chair-group bubble.
#include "model/ChairBindException.h"
#include "platform/scene/Component.h"

namespace VelmoraPresenter {

class GuestPresenter;

class GuestDistributorExceptionHandler : public Platform::Component {
public:
  void BindExceptionHandle(const VelmoraModel::ChairBindException& exception, GuestPresenter& guest);
};

}  // namespace VelmoraPresenter

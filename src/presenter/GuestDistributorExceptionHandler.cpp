/*
 * The dynamic type of the refusal decides whether the guest's own bubble reacts, while the cross
 * is created for every kind of refusal as long as a canvas exists.
 */
#include "presenter/GuestDistributorExceptionHandler.h"

#include "model/BindRequiredChairException.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "presenter/GuestPresenter.h"
#include "presenter/RequiredChairPresenter.h"
#include "services/CrossCanvas.h"

namespace VelmoraPresenter {

void GuestDistributorExceptionHandler::BindExceptionHandle(const VelmoraModel::ChairBindException& exception,
                                                           GuestPresenter& guest) {
  if (dynamic_cast<const VelmoraModel::BindRequiredChairException*>(&exception)) {
    if (RequiredChairPresenter* bubble = guest.GetComponentInChildren<RequiredChairPresenter>(true)) bubble->ShowWarning();
  }
  if (CrossCanvas* canvas = CrossCanvas::Instance()) {
    // The cross is placed from the pointer's position at this moment, because the exception
    // carries no tap position into this method.
    const Platform::Vector2 pointer = Platform::Input::mousePosition();
    canvas->CreateCross(Platform::Vector3(pointer.x, pointer.y, 0.0f));
  }
}

}  // namespace VelmoraPresenter

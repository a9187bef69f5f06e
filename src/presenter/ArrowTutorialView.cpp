/*
 * Creates the arrow in OnStart, places it at the root's position on each OnUpdate and destroys it
 * in OnEnd.
 */
#include "presenter/ArrowTutorialView.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace VelmoraPresenter {

void ArrowTutorialView::OnStart() {
  if (!_arrowTemplate) throw Platform::NullReferenceException("ArrowTutorialView has no arrow template");
  _arrowInstance = Platform::Instantiate(*_arrowTemplate);
}

void ArrowTutorialView::OnUpdate(float) {
  // With no arrow or no root the update does nothing, so an arrow without a root stays put.
  if (_arrowInstance && _root) _arrowInstance->transform().SetPosition(_root->position());
}

void ArrowTutorialView::OnEnd() {
  if (_arrowInstance) Platform::Destroy(_arrowInstance.Get());
  _arrowInstance = nullptr;
}

}  // namespace VelmoraPresenter

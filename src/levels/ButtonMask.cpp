/*
 * Looks up the image on its own object in Awake, then polls the target button in Update; without a
 * target the image stays as it was.
 */
#include "levels/ButtonMask.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraLevels {

void ButtonMask::Awake() {
  _image = GetComponent<Platform::Image>();
  if (!_image) throw Platform::NullReferenceException("ButtonMask needs an Image on its own object");
}

void ButtonMask::Update() {
  if (_image && _targetButton) _image->SetEnabled(!_targetButton->interactable());
}

}  // namespace VelmoraLevels

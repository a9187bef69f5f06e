#include "view/UIButtonEffect.h"

#include "platform/core/Exceptions.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace VelmoraView {

void UIButtonEffect::OnEnable() {
  if (!_button) throw Platform::NullReferenceException("UIButtonEffect has no button to follow");
  _click = _button->onClick().Connect([this] { OnClick(); });
}

void UIButtonEffect::OnDisable() { _click.Reset(); }

void UIButtonEffect::OnClick() {
  if (!_effectTemplate) return;
  Platform::GameObject* burst = Platform::Instantiate(*_effectTemplate, _container ? _container.Get() : &transform());
  // A burst plays when it is first enabled; one that was already played by its template is re-emitted.
  if (auto* particles = burst->GetComponentInChildren<Platform::ParticleSystem>()) {
    if (!particles->isPlaying()) particles->Play();
  }
}

}  // namespace VelmoraView

#pragma once
// The coins earned at a chair: a "+amount" label that the label's animator shows, and a burst.
#include "platform/animation/Animator.h"
#include "platform/core/BigInteger.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace VelmoraView {

class PayEffect : public Platform::Component {
public:
  static constexpr const char* ShowText = "ShowText";

  PayEffect() = default;
  PayEffect(Platform::Text* text, Platform::Animator* textAnimator, Platform::ParticleSystem* effect);

  void Play(const Platform::BigInteger& cost);
  Platform::Text* Label() const { return _text.Get(); }

private:
  Platform::Ref<Platform::Text> _text;
  Platform::Ref<Platform::Animator> _textAnimator;
  Platform::Ref<Platform::ParticleSystem> _effect;
};

}  // namespace VelmoraView

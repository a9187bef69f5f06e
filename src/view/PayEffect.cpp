/*
 * Gives the whole feedback for a payment in one call: label, animation, burst and sound. The text
 * is set before the trigger so that the animation shows the new amount.
 */
#include "view/PayEffect.h"

#include "currency/BigIntegerExtention.h"
#include "platform/audio/Audio.h"

namespace VelmoraView {

PayEffect::PayEffect(Platform::Text* text, Platform::Animator* textAnimator, Platform::ParticleSystem* effect)
    : _text(text), _textAnimator(textAnimator), _effect(effect) {}

void PayEffect::Play(const Platform::BigInteger& cost) {
  if (_text) _text->SetText("+" + VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(cost));
  if (_textAnimator) _textAnimator->SetTrigger(ShowText);
  if (_effect) _effect->Play();
  // Depends on none of the references.
  Platform::Audio::Play(Platform::Sound::Coin);
}

}  // namespace VelmoraView

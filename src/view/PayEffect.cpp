/*
 * Plays a payment popup: picks a free row, stamps the time, then sets the text and starts the
 * animation, burst and coin sound. Enabled effects share one list per engine world, through which
 * each finds the rows its neighbours occupy.
 */
#include "view/PayEffect.h"

#include "currency/BigIntegerExtention.h"
#include "platform/audio/Audio.h"
#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"

namespace VelmoraView {

PayEffect::PayEffect(Platform::Text* text, Platform::Animator* textAnimator, Platform::ParticleSystem* effect)
    : _text(text), _textAnimator(textAnimator), _effect(effect) {}

std::vector<PayEffect*>& PayEffect::ShownEffects() { return Platform::InWorld<Shown>().effects; }

void PayEffect::OnEnable() { ShownEffects().push_back(this); }

void PayEffect::OnDisable() {
  std::vector<PayEffect*>& shown = ShownEffects();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != this) continue;
    // Order in the list carries no meaning, so the last entry fills the gap.
    shown[i] = shown.back();
    shown.pop_back();
    return;
  }
}

int PayEffect::FreeRow() const {
  const float now = Platform::Time::time();
  const Platform::Vector3 here = transform().position();
  // Rows 0.. taken by a neighbour whose label still shows, as bits (a floor has few close chairs).
  unsigned taken = 0;
  for (const PayEffect* other : ShownEffects()) {
    // An effect that has never played has a start time far in the past and so takes no row. Rows
    // from 31 up are left out to keep the shift below within range.
    if (other == this || now - other->_shownAt >= ShowSeconds || other->_row >= 31) continue;
    const Platform::Vector3 there = other->transform().position();
    // Distance is measured on the floor, ignoring height.
    if (glm::length(Platform::Vector2(here.x - there.x, here.z - there.z)) < NeighbourDistance) taken |= 1u << other->_row;
  }
  // With rows 0 and 2 taken the bits are 101, so row 1 is chosen; the search stops at 31.
  int row = 0;
  while (row < 31 && (taken & (1u << row))) ++row;
  return row;
}

void PayEffect::PlaceOnRow(int row) {
  _row = row;
  // The label's own canvas rises with its animation; the text sits a row higher on it.
  if (Platform::RectTransform* rect = _text ? _text->rectTransform() : nullptr) {
    rect->SetAnchoredPosition(Platform::Vector2(0.0f, RowHeight * static_cast<float>(row)));
  }
}

void PayEffect::Play(const Platform::BigInteger& cost) {
  PlaceOnRow(FreeRow());
  _shownAt = Platform::Time::time();
  if (_text) _text->SetText("+" + VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(cost));
  if (_textAnimator) _textAnimator->SetTrigger(ShowText);
  if (_effect) _effect->Play();
  Platform::Audio::Play(Platform::Sound::Coin);
}

}  // namespace VelmoraView

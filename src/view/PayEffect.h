#pragma once
// The coins earned at a chair: a "+amount" label that the label's animator shows, and a burst. A
// label that rises while a neighbouring chair's still shows goes up a row, so two popups never
// cover each other ("+5400+1800").
#include "platform/animation/Animator.h"
#include "platform/core/BigInteger.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <vector>

namespace VelmoraView {

class PayEffect : public Platform::Component {
public:
  static constexpr const char* ShowText = "ShowText";

  PayEffect() = default;
  PayEffect(Platform::Text* text, Platform::Animator* textAnimator, Platform::ParticleSystem* effect);

  // How long a label shows, and how far apart two chairs' labels must be to share a row.
  static constexpr float ShowSeconds = 1.5f;
  static constexpr float NeighbourDistance = 1.8f;
  static constexpr float RowHeight = 64.0f;  // on the label's canvas (a little over the text's height)

  void Play(const Platform::BigInteger& cost);
  Platform::Text* Label() const { return _text.Get(); }
  int Row() const { return _row; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<Platform::Text> _text;
  Platform::Ref<Platform::Animator> _textAnimator;
  Platform::Ref<Platform::ParticleSystem> _effect;
  // The lowest row no neighbour's label shows in now.
  int FreeRow() const;
  void PlaceOnRow(int row);

  int _row = 0;
  float _shownAt = -1e9f;
  // Every enabled effect of the engine world; grows only as chairs are made.
  struct Shown {
    std::vector<PayEffect*> effects;
  };
  static std::vector<PayEffect*>& ShownEffects();
};

}  // namespace VelmoraView

#pragma once
// The look of a buy zone: a floating price sign, a marker model on the floor, and a mask over the
// marker while the player cannot afford the zone.
#include "platform/core/BigInteger.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace VelmoraBuyZone {

class BuyZoneView : public Platform::Component {
public:
  BuyZoneView() = default;
  BuyZoneView(Platform::Canvas* canvas, Platform::Text* text, Platform::Component* mask, Platform::GameObject* model);

  // The sign shows the price in the suffix form.
  void Render(const Platform::BigInteger& cost);
  void RenderAviable();
  void RenderLocked();
  // No sign, no marker, no mask.
  void RenderUnlocked();

  bool MaskShown() const;
  bool SignShown() const;
  bool MarkerShown() const;
  const Platform::Text* Label() const { return _text.Get(); }

private:
  Platform::Ref<Platform::Canvas> _canvas;
  Platform::Ref<Platform::Text> _text;
  Platform::Ref<Platform::Component> _mask;  // the renderer of the mask overlay
  Platform::Ref<Platform::GameObject> _model;
};

}  // namespace VelmoraBuyZone

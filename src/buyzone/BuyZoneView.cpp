/*
 * Turns the zone's state into switches on optional scene references: a missing one is skipped when
 * rendering and reported as not shown. The price text is independent of the lock state, so Render
 * may follow RenderUnlocked.
 */
#include "buyzone/BuyZoneView.h"

#include "currency/BigIntegerExtention.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace VelmoraBuyZone {

BuyZoneView::BuyZoneView(Platform::Canvas* canvas, Platform::Text* text, Platform::Component* mask,
                         Platform::GameObject* model)
    : _canvas(canvas), _text(text), _mask(mask), _model(model) {}

void BuyZoneView::Render(const Platform::BigInteger& cost) {
  if (_text) _text->SetText(VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(cost));
}

void BuyZoneView::RenderAviable() {
  // Affordability touches the mask alone; the sign and the marker stay as they are.
  if (_mask) _mask->SetEnabled(false);
}

void BuyZoneView::RenderLocked() {
  if (_mask) _mask->SetEnabled(true);
}

void BuyZoneView::RenderUnlocked() {
  if (_mask) _mask->SetEnabled(false);
  // No method here switches the sign or the marker on again, which fits a zone that never locks
  // again.
  if (_canvas) _canvas->SetEnabled(false);
  if (_model) _model->SetActive(false);
}

bool BuyZoneView::MaskShown() const { return _mask && _mask->enabled(); }

bool BuyZoneView::SignShown() const { return _canvas && _canvas->enabled(); }

bool BuyZoneView::MarkerShown() const { return _model && _model->ActiveSelf(); }

}  // namespace VelmoraBuyZone

/*
 * Clamps the fill amount and hands an image's settings to a draw item.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace Platform {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::FillDrawItem(UiDrawItem& item) const {
  item.kind = UiDrawItem::Kind::Image;
  // Points at the member string, so the item must not outlive this image.
  item.sprite = &_sprite;
  item.filled = _type == Type::Filled;
  item.fillMethod = _fillMethod;
  item.fillAmount = item.filled ? _fillAmount : 1.0f;
  item.fillOrigin = _fillOrigin;
  item.fillClockwise = _fillClockwise;
}

}  // namespace Platform

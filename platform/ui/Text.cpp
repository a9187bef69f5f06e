#include "platform/ui/Text.h"

#include "platform/ui/TextMeasure.h"

namespace Platform {

Vector2 Text::preferredSize() const { return TextMeasure::Measure(_text, _fontSize, _bold); }

float Text::FittedPixelSize(float pixelSize, float width, float boxWidth) {
  if (!(width > boxWidth) || !(width > 0.0f)) return pixelSize;
  return pixelSize * 0.97f * boxWidth / width;
}

void Text::FillDrawItem(UiDrawItem& item) const {
  item.kind = UiDrawItem::Kind::Text;
  item.text = &_text;
  item.alignment = _alignment;
  item.bold = _bold;
  item.shrinkToFit = _shrinkToFit;
  // fontSize is set by the layout pass, which knows the element's scale.
}

}  // namespace Platform

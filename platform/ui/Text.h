#pragma once
// Text: a UTF-8 label drawn inside its rectangle. fontSize is in canvas units (reference pixels on a
// screen canvas). Labels catch pointer hits only when raycastTarget is set; it is off by default, since
// a label over a button or the floor should not steal the tap.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Platform {

class Text : public Graphic {
public:
  Text() { SetRaycastTarget(false); }

  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  bool bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  // A text wider than its rectangle is drawn smaller, just narrow enough to fit (never larger).
  bool shrinkToFit() const { return _shrinkToFit; }
  void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }
  // The size a shrinking text is drawn at: `pixelSize` when `width` (its width at that size) fits
  // `boxWidth`, else a little under pixelSize * boxWidth / width (glyphs snap to whole pixels, so the
  // smaller size may measure a hair wider than the straight ratio).
  static float FittedPixelSize(float pixelSize, float width, float boxWidth);

  // The size the text needs, through TextMeasure.
  Vector2 preferredSize() const;

  void FillDrawItem(UiDrawItem& item) const override;

private:
  std::string _text;
  float _fontSize = 36.0f;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _bold = false;
  bool _shrinkToFit = false;
};

}  // namespace Platform

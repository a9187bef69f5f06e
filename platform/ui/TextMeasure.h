#pragma once
// TextMeasure: how large a text would be drawn, for layout. The default is an estimate from the number
// of characters and lines; the renderer replaces it with its real font's metrics.
#include <string_view>

#include "platform/core/Math.h"

namespace Platform {

class TextMeasure {
public:
  // Width and height in the units of fontSize, for UTF-8 text with '\n' line breaks.
  using Function = Vector2 (*)(std::string_view text, float fontSize, bool bold);

  static Vector2 Measure(std::string_view text, float fontSize, bool bold);
  // Null restores the estimate.
  static void SetFunction(Function function);
  static Vector2 Estimate(std::string_view text, float fontSize, bool bold);
};

}  // namespace Platform

#include "platform/ui/TextMeasure.h"

#include <algorithm>

#include "platform/core/EngineWorld.h"

namespace Platform {

namespace {
struct Measurer {
  TextMeasure::Function function = nullptr;
};
TextMeasure::Function& Chosen() { return InWorld<Measurer>().function; }
}  // namespace

Vector2 TextMeasure::Measure(std::string_view text, float fontSize, bool bold) {
  const TextMeasure::Function function = Chosen();
  return function ? function(text, fontSize, bold) : Estimate(text, fontSize, bold);
}

void TextMeasure::SetFunction(Function function) { Chosen() = function; }

Vector2 TextMeasure::Estimate(std::string_view text, float fontSize, bool bold) {
  // Average glyph advance of a sans font is about 0.55 em (a little more in bold); lines are 1.2 em.
  const float advance = fontSize * (bold ? 0.6f : 0.55f);
  int lines = 1;
  int column = 0;
  int widest = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      column = 0;
      continue;
    }
    if ((c & 0xC0) == 0x80) continue;  // continuation byte of a UTF-8 sequence
    ++column;
    widest = std::max(widest, column);
  }
  if (text.empty()) lines = 0;
  return {advance * static_cast<float>(widest), fontSize * 1.2f * static_cast<float>(lines)};
}

}  // namespace Platform

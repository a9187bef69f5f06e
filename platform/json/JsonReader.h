#pragma once
// Reads one JSON text into a JsonValue. Malformed text, trailing content and nesting deeper than
// MaxDepth are FormatException; nothing else leaves Parse.
#include <string_view>

#include "platform/json/JsonValue.h"

namespace Platform {

class JsonReader {
public:
  static constexpr int MaxDepth = 128;

  static JsonValue Parse(std::string_view text);
};

}  // namespace Platform

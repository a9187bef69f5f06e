#pragma once
// Typed reads of level members that report a fault (path and what was expected) instead of throwing.
// Each read answers whether the value was good; on a fault the output keeps its default.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "levels/LevelFaults.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Math.h"
#include "platform/json/JsonValue.h"

namespace VelmoraLevels {

class LevelJson {
public:
  // A short description of a value for messages: "abc" with quotes, 12, true, null, an object, an array.
  static std::string Describe(const Platform::JsonValue& value);
  static std::string Child(const std::string& path, std::string_view member);
  static std::string Child(const std::string& path, std::size_t index);

  // The value must be an object whose members all appear in `known`; unknown members are faults.
  static bool ExpectObject(const Platform::JsonValue& value, const std::string& path, LevelFaults& faults,
                           const std::vector<std::string_view>& known);
  // A member that must be present; a fault "expected <what>, got nothing" otherwise.
  static const Platform::JsonValue* Require(const Platform::JsonValue& object, const std::string& path,
                                            std::string_view member, std::string_view what, LevelFaults& faults);

  // Members of an object. Optional ones keep `out` when absent.
  static bool String(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                     std::string& out, LevelFaults& faults, bool required);
  static bool Identifier(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                         std::string& out, LevelFaults& faults);
  static bool Bool(const Platform::JsonValue& object, const std::string& path, std::string_view member, bool& out,
                   LevelFaults& faults);
  // A number within [min, max] (both included).
  static bool Float(const Platform::JsonValue& object, const std::string& path, std::string_view member, float& out,
                    LevelFaults& faults, bool required, float min, float max);
  static bool PositiveFloat(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                            float& out, LevelFaults& faults, bool required);
  static bool Int(const Platform::JsonValue& object, const std::string& path, std::string_view member, int& out,
                  LevelFaults& faults, bool required, int min);
  static bool Vector3(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                      Platform::Vector3& out, LevelFaults& faults, bool required);
  static bool Vector3Value(const Platform::JsonValue& value, const std::string& path, Platform::Vector3& out,
                           LevelFaults& faults);
  // Three or four numbers in 0..1; alpha 1 when left out.
  static bool ColorValue(const Platform::JsonValue& value, const std::string& path, Platform::Color& out,
                         LevelFaults& faults);
  static bool Color(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                    Platform::Color& out, LevelFaults& faults);
  // An amount in the suffix form (text such as "1.5k", or a plain JSON integer). `aboveZero` rejects 0.
  static bool Price(const Platform::JsonValue& object, const std::string& path, std::string_view member,
                    std::string& text, LevelFaults& faults, bool aboveZero, std::string_view what);
  static const Platform::JsonValue* Array(const Platform::JsonValue& object, const std::string& path,
                                          std::string_view member, std::string_view what, LevelFaults& faults,
                                          bool required, std::size_t minCount);
};

}  // namespace VelmoraLevels

/*
 * Reads typed values out of parsed JSON and turns every mismatch into a fault with the path of the
 * value. The member reads look a member up, test its kind and range in a local variable, and write
 * the output only once the value has passed, so a default set by the caller survives a fault. An
 * absent optional member counts as good. Since these reads add to the caller's LevelFaults rather
 * than stop at the first mismatch, one pass over a level can gather many faults.
 */
#include "levels/LevelJson.h"

#include <cmath>
#include <exception>

#include "currency/BigIntegerExtention.h"
#include "platform/core/FloatText.h"

namespace VelmoraLevels {

using Platform::JsonValue;

namespace {

// Keeps messages short: a text of 41 bytes shows its first 40 and "...", one of 40 is shown whole.
std::string Quote(const std::string& text) {
  constexpr std::size_t limit = 40;
  if (text.size() <= limit) return "\"" + text + "\"";
  return "\"" + text.substr(0, limit) + "...\"";
}

// The tail of a fault message; a null pointer stands for a member that is absent.
std::string Got(const JsonValue* value) { return value ? ", got " + LevelJson::Describe(*value) : ", got nothing"; }

bool IsNumber(const JsonValue& value) { return value.GetKind() == JsonValue::Kind::Number; }

// Goes by the spelling, not the value: 12 passes, while 12.0 and 1e3 do not, though both are
// whole.
bool IsInteger(const JsonValue& value) {
  if (!IsNumber(value)) return false;
  const std::string& text = value.NumberText();
  return text.find_first_of(".eE") == std::string::npos;
}

// A number outside float's range is refused whether AsFloat throws or gives infinity. In the
// second case `out` has already been written, so callers pass a local variable.
bool ReadFloat(const JsonValue& value, float& out) {
  if (!IsNumber(value)) return false;
  try {
    out = value.AsFloat();
  } catch (const std::exception&) {
    return false;
  }
  return std::isfinite(out);
}

}  // namespace

std::string LevelJson::Describe(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Bool: return value.AsBool() ? "true" : "false";
    case JsonValue::Kind::Number: return value.NumberText();
    case JsonValue::Kind::String: return Quote(value.AsString());
    case JsonValue::Kind::Array: return value.Size() == 0 ? "an empty array" : "an array";
    case JsonValue::Kind::Object: return "an object";
  }
  // Reached only by a kind outside the cases above.
  return "a value";
}

// Escapes the name as JSON Pointer does, so a slash in a name is not taken for a level of the
// path: member "a/b~c" under "/zones" gives "/zones/a~1b~0c". Going character by character keeps
// the "~" of a fresh "~1" from being escaped again.
std::string LevelJson::Child(const std::string& path, std::string_view member) {
  std::string escaped;
  for (char c : member) {
    if (c == '~') escaped += "~0";
    else if (c == '/') escaped += "~1";
    else escaped += c;
  }
  return path + "/" + escaped;
}

// An index needs no escaping: "/chefs" and 2 give "/chefs/2".
std::string LevelJson::Child(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

// False only when the value is no object. Unknown members are reported but still answer true, so
// the caller can go on to read the known ones and report their faults too.
bool LevelJson::ExpectObject(const JsonValue& value, const std::string& path, LevelFaults& faults,
                             const std::vector<std::string_view>& known) {
  if (!value.IsObject()) {
    faults.Add(path, "expected an object" + Got(&value));
    return false;
  }
  for (std::size_t i = 0; i < value.Size(); ++i) {
    const std::string& name = value.MemberName(i);
    bool isKnown = false;
    for (std::string_view k : known) isKnown = isKnown || k == name;
    if (isKnown) continue;
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    faults.Add(Child(path, name), "expected no member of this name here (known members: " + list + ")");
  }
  return true;
}

// Checks presence, not kind: the caller must still test what it gets. A value that is not an
// object is treated as one without the member.
const JsonValue* LevelJson::Require(const JsonValue& object, const std::string& path, std::string_view member,
                                    std::string_view what, LevelFaults& faults) {
  const JsonValue* value = object.IsObject() ? object.Find(member) : nullptr;
  if (!value) faults.Add(Child(path, member), "expected " + std::string(what) + ", got nothing");
  return value;
}

// An absent member is good exactly when it is optional, and `out` is then left alone.
bool LevelJson::String(const JsonValue& object, const std::string& path, std::string_view member, std::string& out,
                       LevelFaults& faults, bool required) {
  const JsonValue* value = object.Find(member);
  if (!value) {
    if (required) faults.Add(Child(path, member), "expected a text, got nothing");
    return !required;
  }
  if (value->GetKind() != JsonValue::Kind::String) {
    faults.Add(Child(path, member), "expected a text" + Got(value));
    return false;
  }
  out = value->AsString();
  return true;
}

// Has no optional form: an absent member is a fault like an empty one. "chef_1" passes, "chef 1"
// does not.
bool LevelJson::Identifier(const JsonValue& object, const std::string& path, std::string_view member,
                           std::string& out, LevelFaults& faults) {
  const JsonValue* value = object.Find(member);
  bool good = value && value->GetKind() == JsonValue::Kind::String && !value->AsString().empty();
  if (good) {
    // The bytes are compared as unsigned; with a signed char the bytes of non-ASCII UTF-8 letters
    // would be negative and fail the test against the space. 0x7f is the delete control character.
    for (unsigned char c : value->AsString()) good = good && c > ' ' && c != 0x7f;
  }
  if (!good) {
    faults.Add(Child(path, member), "expected an identifier (a non-empty text without spaces)" + Got(value));
    return false;
  }
  out = value->AsString();
  return true;
}

// Takes only the JSON literals; 0, 1 or "true" in quotes is a fault.
bool LevelJson::Bool(const JsonValue& object, const std::string& path, std::string_view member, bool& out,
                     LevelFaults& faults) {
  const JsonValue* value = object.Find(member);
  if (!value) return true;
  if (value->GetKind() != JsonValue::Kind::Bool) {
    faults.Add(Child(path, member), "expected true or false" + Got(value));
    return false;
  }
  out = value->AsBool();
  return true;
}

// An infinite bound means no limit on that side.
bool LevelJson::Float(const JsonValue& object, const std::string& path, std::string_view member, float& out,
                      LevelFaults& faults, bool required, float min, float max) {
  const JsonValue* value = object.Find(member);
  if (!value && !required) return true;
  float read = 0.0f;
  if (!value || !ReadFloat(*value, read) || read < min || read > max) {
    std::string range = "a number";
    // Words the range by the finite bounds: 0 and 1 give "a number from 0 to 1", 0 and infinity
    // give "a number of at least 0".
    if (std::isfinite(min) && std::isfinite(max)) {
      range += " from " + Platform::ShortestText(min) + " to " + Platform::ShortestText(max);
    } else if (std::isfinite(min)) {
      range += " of at least " + Platform::ShortestText(min);
    }
    faults.Add(Child(path, member), "expected " + range + Got(value));
    return false;
  }
  out = read;
  return true;
}

// Separate from Float because zero itself is refused here, while Float's lower bound is included.
// A tiny number that reads as 0 is refused as well.
bool LevelJson::PositiveFloat(const JsonValue& object, const std::string& path, std::string_view member, float& out,
                              LevelFaults& faults, bool required) {
  const JsonValue* value = object.Find(member);
  if (!value && !required) return true;
  float read = 0.0f;
  if (!value || !ReadFloat(*value, read) || !(read > 0.0f)) {
    faults.Add(Child(path, member), "expected a number above zero" + Got(value));
    return false;
  }
  out = read;
  return true;
}

// The spelling is tested before the conversion, so 2.5 is reported and not cut to 2.
bool LevelJson::Int(const JsonValue& object, const std::string& path, std::string_view member, int& out,
                    LevelFaults& faults, bool required, int min) {
  const JsonValue* value = object.Find(member);
  if (!value && !required) return true;
  int read = 0;
  bool good = value && IsInteger(*value);
  if (good) {
    // A whole number that AsInt refuses becomes a fault here instead of an exception for the
    // caller.
    try {
      read = value->AsInt();
    } catch (const std::exception&) {
      good = false;
    }
  }
  if (!good || read < min) {
    faults.Add(Child(path, member), "expected a whole number of at least " + std::to_string(min) + Got(value));
    return false;
  }
  out = read;
  return true;
}

// Takes exactly three finite numbers and stops at the first bad one. They gather in a local, so
// [1, 2, "x"] leaves `out` as it was and not half filled.
bool LevelJson::Vector3Value(const JsonValue& value, const std::string& path, Platform::Vector3& out,
                             LevelFaults& faults) {
  Platform::Vector3 read(0.0f);
  bool good = value.IsArray() && value.Size() == 3;
  for (std::size_t i = 0; good && i < 3; ++i) good = ReadFloat(value.Items()[i], read[static_cast<int>(i)]);
  if (!good) {
    faults.Add(path, "expected three numbers [x, y, z]" + Got(&value));
    return false;
  }
  out = read;
  return true;
}

bool LevelJson::Vector3(const JsonValue& object, const std::string& path, std::string_view member,
                        Platform::Vector3& out, LevelFaults& faults, bool required) {
  const JsonValue* value = object.Find(member);
  if (!value) {
    if (required) faults.Add(Child(path, member), "expected three numbers [x, y, z], got nothing");
    return !required;
  }
  return Vector3Value(*value, Child(path, member), out, faults);
}

bool LevelJson::ColorValue(const JsonValue& value, const std::string& path, Platform::Color& out, LevelFaults& faults) {
  // Starts with every channel at 1, so [0.2, 0.4, 0.6] keeps alpha 1.
  Platform::Color read(1.0f);
  bool good = value.IsArray() && (value.Size() == 3 || value.Size() == 4);
  for (std::size_t i = 0; good && i < value.Size(); ++i) {
    float c = 0.0f;
    good = ReadFloat(value.Items()[i], c) && c >= 0.0f && c <= 1.0f;
    read[static_cast<int>(i)] = c;
  }
  if (!good) {
    faults.Add(path, "expected a colour of three or four numbers from 0 to 1" + Got(&value));
    return false;
  }
  out = read;
  return true;
}

bool LevelJson::Color(const JsonValue& object, const std::string& path, std::string_view member,
                      Platform::Color& out, LevelFaults& faults) {
  const JsonValue* value = object.Find(member);
  if (!value) return true;
  return ColorValue(*value, Child(path, member), out, faults);
}

// Hands back the text as it was written, not the amount: 1500 gives "1500" and "1.5k" stays
// "1.5k". Whoever uses the price converts it again.
bool LevelJson::Price(const JsonValue& object, const std::string& path, std::string_view member, std::string& text,
                      LevelFaults& faults, bool aboveZero, std::string_view what) {
  const JsonValue* value = object.Find(member);
  std::string read;
  bool good = false;
  if (value && value->GetKind() == JsonValue::Kind::String) {
    read = value->AsString();
    good = true;
  } else if (value && IsInteger(*value)) {
    read = value->NumberText();
    good = true;
  }
  // The conversion is a test only; its result is dropped. A text it cannot read throws and ends as
  // the same fault as an amount below the limit.
  if (good) {
    try {
      const Platform::BigInteger amount = VelmoraCurrency::Utils::BigIntegerExtention::ToBigIntegerFromSuffixFormat(read);
      good = aboveZero ? amount > Platform::BigInteger(0) : amount >= Platform::BigInteger(0);
    } catch (const std::exception&) {
      good = false;
    }
  }
  if (!good) {
    faults.Add(Child(path, member), "expected " + std::string(what) + Got(value));
    return false;
  }
  text = read;
  return true;
}

// Null means either absent or bad; for an optional member only the faults tell the two apart. The
// elements are not checked here.
const JsonValue* LevelJson::Array(const JsonValue& object, const std::string& path, std::string_view member,
                                  std::string_view what, LevelFaults& faults, bool required, std::size_t minCount) {
  const JsonValue* value = object.Find(member);
  if (!value) {
    if (required) faults.Add(Child(path, member), "expected " + std::string(what) + ", got nothing");
    return nullptr;
  }
  if (!value->IsArray() || value->Size() < minCount) {
    faults.Add(Child(path, member), "expected " + std::string(what) + Got(value));
    return nullptr;
  }
  return value;
}

}  // namespace VelmoraLevels

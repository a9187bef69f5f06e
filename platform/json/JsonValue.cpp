/*
 * Implements checked access to a JSON tree whose nodes share one layout: a kind plus storage for
 * each form. Numbers and strings both use _text, and objects keep names in _names beside values in
 * _items, so the accessors call Expect first to make sure the storage means what the caller takes
 * it for. Conversion happens at each call and nothing is cached.
 */
#include "platform/json/JsonValue.h"

#include <charconv>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"

namespace Platform {
namespace {

// Looks at the spelling, not the value: 12 passes, while 1.0 and 1e3 do not, though both are
// whole.
bool IsIntegerLiteral(const std::string& text) {
  return text.find_first_of(".eE") == std::string::npos;
}

}  // namespace

const char* JsonKindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Bool: return "a boolean";
    case JsonValue::Kind::Number: return "a number";
    case JsonValue::Kind::String: return "a string";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::Object: return "an object";
  }
  return "a value";
}

JsonValue JsonValue::MakeBool(bool value) {
  JsonValue made(Kind::Bool);
  made._bool = value;
  return made;
}

JsonValue JsonValue::MakeNumber(std::string text) {
  JsonValue made(Kind::Number);
  made._text = std::move(text);
  return made;
}

JsonValue JsonValue::MakeString(std::string text) {
  JsonValue made(Kind::String);
  made._text = std::move(text);
  return made;
}

void JsonValue::Expect(Kind kind) const {
  if (_kind != kind)
    throw FormatException(std::string("Expected ") + JsonKindName(kind) + ", found " + JsonKindName(_kind));
}

bool JsonValue::AsBool() const {
  Expect(Kind::Bool);
  return _bool;
}

int JsonValue::AsInt() const {
  Expect(Kind::Number);
  if (!IsIntegerLiteral(_text)) throw FormatException("Expected an integer, found " + _text);
  int value = 0;
  const char* end = _text.data() + _text.size();
  const auto result = std::from_chars(_text.data(), end, value);
  // from_chars reports 2147483648 as out of range for a 32-bit int; the end check rejects text
  // with characters left over after the digits.
  if (result.ec != std::errc() || result.ptr != end) throw FormatException("Integer out of range: " + _text);
  return value;
}

float JsonValue::AsFloat() const {
  Expect(Kind::Number);
  float value = 0;
  if (!ParseFloat(_text, value)) throw FormatException("Number out of the range of float: " + _text);
  return value;
}

BigInteger JsonValue::AsBigInteger() const {
  Expect(Kind::Number);
  if (!IsIntegerLiteral(_text)) throw FormatException("Expected an integer, found " + _text);
  return BigInteger::Parse(_text);
}

const std::string& JsonValue::AsString() const {
  Expect(Kind::String);
  return _text;
}

const std::string& JsonValue::NumberText() const {
  Expect(Kind::Number);
  return _text;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  Expect(Kind::Object);
  // Searches backwards so that the last duplicate wins: with a = 1 followed by a = 2 it returns
  // the 2. The pointer goes into _items, so a later AddMember can invalidate it.
  for (std::size_t i = _names.size(); i-- > 0;)
    if (_names[i] == name) return &_items[i];
  return nullptr;
}

const JsonValue& JsonValue::Member(std::string_view name) const {
  const JsonValue* found = Find(name);
  if (found == nullptr) throw FormatException("Missing member \"" + std::string(name) + "\"");
  return *found;
}

void JsonValue::Append(JsonValue value) {
  Expect(Kind::Array);
  _items.push_back(std::move(value));
}

// The two pushes keep _names[i] paired with _items[i]; a repeated name is added again, not
// replaced.
void JsonValue::AddMember(std::string name, JsonValue value) {
  Expect(Kind::Object);
  _names.push_back(std::move(name));
  _items.push_back(std::move(value));
}

}  // namespace Platform

#pragma once
// A read JSON document. Numbers keep their exact text, so an integer of any length reaches
// BigInteger digit for digit; the typed accessors convert on demand and throw FormatException
// when the value has another kind or does not fit.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BigInteger.h"

namespace Platform {

class JsonValue {
public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  static JsonValue MakeNull() { return JsonValue(Kind::Null); }
  static JsonValue MakeBool(bool value);
  static JsonValue MakeNumber(std::string text);
  static JsonValue MakeString(std::string text);
  static JsonValue MakeArray() { return JsonValue(Kind::Array); }
  static JsonValue MakeObject() { return JsonValue(Kind::Object); }

  JsonValue() = default;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsObject() const { return _kind == Kind::Object; }
  bool IsArray() const { return _kind == Kind::Array; }

  bool AsBool() const;
  // An integer literal (no fraction, no exponent) in the range of int.
  int AsInt() const;
  // Any number that reads as a finite float.
  float AsFloat() const;
  // An integer literal of any length.
  BigInteger AsBigInteger() const;
  const std::string& AsString() const;
  // The literal text of a number.
  const std::string& NumberText() const;

  // Arrays: elements in order. Objects: member values, in the order of MemberName.
  const std::vector<JsonValue>& Items() const { return _items; }
  std::size_t Size() const { return _items.size(); }
  const std::string& MemberName(std::size_t index) const { return _names[index]; }

  // Objects: the member of that name (the last one when the name repeats), or nullptr.
  const JsonValue* Find(std::string_view name) const;
  // Objects: the member of that name; FormatException when it is absent.
  const JsonValue& Member(std::string_view name) const;

  void Append(JsonValue value);
  void AddMember(std::string name, JsonValue value);

private:
  explicit JsonValue(Kind kind) : _kind(kind) {}
  void Expect(Kind kind) const;

  Kind _kind = Kind::Null;
  bool _bool = false;
  std::string _text;  // number literal or string content
  std::vector<std::string> _names;
  std::vector<JsonValue> _items;
};

const char* JsonKindName(JsonValue::Kind kind);

}  // namespace Platform

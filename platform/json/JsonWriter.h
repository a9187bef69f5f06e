#pragma once
// Writes compact JSON (no spaces, no line breaks) in exactly the order the calls come.
// Commas are placed by the writer; the caller only opens, fills and closes containers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BigInteger.h"

namespace Platform {

class JsonWriter {
public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the open object.
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(long long value);
  // Shortest text that reads back to the same float; whole numbers in plain form with ".0" (4 -> 4.0,
  // 100000 -> 100000.0, never 1e+05).
  // NaN and infinities have no JSON form: InvalidOperationException.
  void Float(float value);
  void Double(double value);
  // A bare integer literal of any length.
  void Integer(const BigInteger& value);
  // Standard escaping; bytes that are not valid UTF-8 become U+FFFD so the text stays valid JSON.
  void String(std::string_view value);

  const std::string& Text() const { return _text; }
  std::string Take();
  void Clear();

private:
  void BeforeValue();
  void AppendQuoted(std::string_view value);

  std::string _text;
  // One entry per open container: true once it holds a member or element.
  std::vector<bool> _hasItems;
  bool _afterKey = false;
};

}  // namespace Platform

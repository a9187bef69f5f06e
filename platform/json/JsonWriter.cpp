/*
 * Appends JSON text to one string as the calls arrive. Each value and key first passes through
 * BeforeValue, which decides on a comma from _hasItems, a stack with one flag per open container,
 * and from _afterKey. The caller must pair each Begin with its End and follow each Key with one
 * value. Take or Clear resets the state for the next document.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"

namespace Platform {
namespace {

const char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  // Leads 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes,
  // so none of them begins a sequence.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0, 0xF0 and 0xF4 the second byte has a narrower range: the first two would
    // otherwise allow overlong forms, the last code points above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Checked before the reads below, so a sequence cut off by the end of the text gives 0 instead
  // of reading past it.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

template <class Number>
void AppendFloating(std::string& out, Number value) {
  if (!std::isfinite(value)) throw InvalidOperationException("A number that is not finite has no JSON form");
  // A whole number in plain form with ".0" (100000.0, not 1e+05); other numbers in their shortest
  // form. Both read back to the same value.
  if (std::trunc(value) == value) {
    AppendWhole(out, value);
    out += ".0";
  } else {
    AppendShortest(out, value);
  }
}

}  // namespace

// Key has already placed the comma for its member, so the value after it adds none. For an array
// holding 1 and 2, the first element finds the flag false and sets it; the second finds it true
// and writes the comma.
void JsonWriter::BeforeValue() {
  if (_afterKey) {
    _afterKey = false;
    return;
  }
  if (!_hasItems.empty()) {
    if (_hasItems.back()) _text += ',';
    _hasItems.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  _text += '{';
  _hasItems.push_back(false);
}

void JsonWriter::EndObject() {
  _text += '}';
  if (!_hasItems.empty()) _hasItems.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  _text += '[';
  _hasItems.push_back(false);
}

void JsonWriter::EndArray() {
  _text += ']';
  if (!_hasItems.empty()) _hasItems.pop_back();
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendQuoted(name);
  _text += ':';
  _afterKey = true;
}

void JsonWriter::Null() {
  BeforeValue();
  _text += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  _text += value ? "true" : "false";
}

void JsonWriter::Int(long long value) {
  BeforeValue();
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  _text.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
  BeforeValue();
  AppendFloating(_text, value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  AppendFloating(_text, value);
}

void JsonWriter::Integer(const BigInteger& value) {
  BeforeValue();
  value.AppendTo(_text);
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
  _text += '"';
  std::size_t i = 0;
  while (i < value.size()) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': _text += "\\\""; break;
        case '\\': _text += "\\\\"; break;
        case '\b': _text += "\\b"; break;
        case '\f': _text += "\\f"; break;
        case '\n': _text += "\\n"; break;
        case '\r': _text += "\\r"; break;
        case '\t': _text += "\\t"; break;
        default:
          if (c < 0x20) {
            _text += "\\u00";
            _text += kHex[c >> 4];
            _text += kHex[c & 0xF];
          } else {
            _text += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(value, i);
    if (length == 0) {
      // Skips a single byte only, so a valid character right after a bad byte is still kept.
      _text += "\\ufffd";
      ++i;
    } else {
      _text.append(value.data() + i, length);
      i += length;
    }
  }
  _text += '"';
}

std::string JsonWriter::Take() {
  std::string out = std::move(_text);
  // A moved-from string has unspecified content, so Clear is needed to bring all three fields back
  // to their starting state.
  Clear();
  return out;
}

void JsonWriter::Clear() {
  _text.clear();
  _hasItems.clear();
  _afterKey = false;
}

}  // namespace Platform
